/*
 * Turns one JSON file into a LabelLayout, checking it strictly on the way. readLayoutFile loads
 * the bytes, parseLayout gives them to a LayoutReader, and its read() fills a LayoutDesign through
 * small typed getters. A bad value ends in fail(), which throws, so a half-read layout never gets
 * out. Each object's keys are checked before its values are read, so that a misspelt optional key
 * is reported instead of quietly leaving a default.
 */
#include "labels/layout/LayoutFile.h"

#include "labels/layout/LabelError.h"
#include "labels/layout/OperatorTexts.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <algorithm>

namespace etiketpost::labels {

namespace {

// Every text component without a font of its own prints in the report's default font.
const char* const reportFontName = "Arial";
constexpr double reportFontSize = 10;

// Holds only the name used in messages and the picture folder; what is read goes into local
// values, so reading leaves no state behind.
class LayoutReader {
public:
    LayoutReader(QString origin, QString pictureFolder)
        : origin_(std::move(origin)), pictureFolder_(std::move(pictureFolder)) {}

    LabelLayout read(const QByteArray& json) const {
        QJsonParseError parseError;
        const QJsonDocument document = QJsonDocument::fromJson(json, &parseError);
        // Valid JSON with an array at the top is refused as well, since everything below reads
        // named keys.
        if (parseError.error != QJsonParseError::NoError || !document.isObject())
            fail(QStringLiteral("ugyldig JSON (%1)").arg(parseError.errorString()));
        const QJsonObject root = document.object();
        // Of these keys, printerValueByTag, jobTitle and paperSource may be absent; the others are
        // required by the reads below.
        expectKeys(root, {"class", "report", "page", "margins", "printerValue", "printerValueByTag",
                          "jobTitle", "paperSource", "band", "components"});

        LayoutDesign d;
        d.className = string(root, "class");
        d.reportName = string(root, "report");
        const QJsonObject page = object(root, "page");
        expectKeys(page, {"width", "length", "orientation"});
        // The size stays as the label is laid out, also for landscape; printerPageLayout turns it
        // for the printer.
        d.pageSize = QSizeF(number(page, "width"), number(page, "length"));
        d.orientation = choice<QPageLayout::Orientation>(
            page, "orientation",
            {{"portrait", QPageLayout::Portrait}, {"landscape", QPageLayout::Landscape}});
        const QJsonObject margins = object(root, "margins");
        expectKeys(margins, {"top", "bottom", "left", "right"});
        // The order must follow the fields of PageMargins. All four are doubles, so a swapped pair
        // would still compile.
        d.margins = {number(margins, "top"), number(margins, "bottom"), number(margins, "left"),
                     number(margins, "right")};
        d.printerValue = string(root, "printerValue");
        if (root.contains(QLatin1String("printerValueByTag"))) {
            const QJsonObject byTag = object(root, "printerValueByTag");
            expectKeys(byTag, {"component", "tag", "printerValue"});
            // The cast drops decimals: a tag written as 2.7 becomes 2.
            d.printerValueByTag =
                PrinterValueByTag{string(byTag, "component"), static_cast<int>(number(byTag, "tag")),
                                  string(byTag, "printerValue")};
        }
        // Read without string(), because a job title may be missing or empty.
        d.jobTitle = root.value(QLatin1String("jobTitle")).toString();
        // "first" is the one accepted value, so the key gives either true or an error; without the
        // key the tray setting stays false.
        if (root.contains(QLatin1String("paperSource")))
            d.firstPaperTray = choice<bool>(root, "paperSource", {{"first", true}});
        const QJsonObject band = object(root, "band");
        expectKeys(band, {"name", "width", "height"});
        d.bandSize = QSizeF(number(band, "width"), number(band, "height"));
        d.bandFont = QFont(QString::fromLatin1(reportFontName));
        d.bandFont.setPointSizeF(reportFontSize);

        const QJsonValue components = root.value(QLatin1String("components"));
        if (!components.isArray())
            fail(QStringLiteral("\"components\" mangler"));
        // An entry that is not an object becomes an empty one here, and is then refused for its
        // missing name.
        for (const QJsonValue& value : components.toArray())
            d.components.push_back(component(value.toObject()));

        // This has to wait until the components are read, because the rule may name any of them.
        // Without the check, a wrong name would first show when printerValueName looks the
        // component up.
        if (d.printerValueByTag) {
            const QString& name = d.printerValueByTag->component;
            if (std::none_of(d.components.begin(), d.components.end(),
                             [&](const LabelComponent& c) { return c.name == name; }))
                fail(texts::layoutFileComponentMissing.arg(name));
        }
        return LabelLayout(std::move(d));
    }

private:
    // Name, kind and the four box numbers are required. The rest may be left out, and then keeps
    // the default of LabelComponent or gets an equal one from the JSON conversion.
    LabelComponent component(const QJsonObject& o) const {
        expectKeys(o, {"name", "kind", "left", "top", "width", "height", "font", "alignment", "autoSize",
                       "noWrap", "text", "pen", "picture", "stretch"});
        LabelComponent c;
        c.name = string(o, "name");
        c.kind = choice<ComponentKind>(o, "kind",
                                       {{"text", ComponentKind::Text},
                                        {"memo", ComponentKind::Memo},
                                        {"richText", ComponentKind::RichText},
                                        {"line", ComponentKind::Line},
                                        {"picture", ComponentKind::Picture}});
        c.box = QRectF(number(o, "left"), number(o, "top"), number(o, "width"), number(o, "height"));
        if (o.contains(QLatin1String("font")))
            c.ownFont = font(object(o, "font"));
        if (o.contains(QLatin1String("alignment")))
            c.alignment = choice<TextAlignment>(o, "alignment",
                                                {{"left", TextAlignment::Left},
                                                 {"right", TextAlignment::Right},
                                                 {"centre", TextAlignment::Centre}});
        c.autoSize = o.value(QLatin1String("autoSize")).toBool();
        // The file states the exception, so a missing key gives false and the component wraps.
        c.wordWrap = !o.value(QLatin1String("noWrap")).toBool();
        // An empty text is allowed here, while string() would refuse it.
        c.text = o.value(QLatin1String("text")).toString();
        c.penWidth = o.value(QLatin1String("pen")).toDouble();
        c.stretch = o.value(QLatin1String("stretch")).toBool();
        if (o.contains(QLatin1String("picture"))) {
            // A folder ":/labels" and a picture "a.png" give ":/labels/a.png".
            const QString path = pictureFolder_ + QLatin1Char('/') + string(o, "picture");
            // The image is loaded while the layout is read, so an unreadable picture is reported
            // then and not when a label prints.
            if (!c.picture.load(path))
                fail(texts::layoutFilePictureUnreadable.arg(path));
        }
        return c;
    }

    QFont font(const QJsonObject& o) const {
        expectKeys(o, {"name", "size", "bold"});
        QFont f(string(o, "name"));
        f.setPointSizeF(number(o, "size"));
        f.setBold(o.value(QLatin1String("bold")).toBool());
        return f;
    }

    // Finds surplus keys only; a missing key is noticed by the getter that asks for it.
    void expectKeys(const QJsonObject& o, std::initializer_list<const char*> known) const {
        QSet<QString> allowed;
        for (const char* key : known)
            allowed.insert(QString::fromLatin1(key));
        for (const QString& key : o.keys())
            if (!allowed.contains(key))
                fail(texts::layoutFileUnknownKey.arg(key));
    }

    // A missing key gives an undefined value, which is no object, so absence and a wrong type end
    // in the same message.
    QJsonObject object(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isObject())
            fail(QStringLiteral("\"%1\" mangler").arg(QLatin1String(key)));
        return v.toObject();
    }

    // An empty string counts as missing, so callers can rely on getting some text.
    QString string(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isString() || v.toString().isEmpty())
            fail(QStringLiteral("\"%1\" mangler").arg(QLatin1String(key)));
        return v.toString();
    }

    double number(const QJsonObject& o, const char* key) const {
        const QJsonValue v = o.value(QLatin1String(key));
        if (!v.isDouble())
            fail(QStringLiteral("\"%1\" skal være et tal").arg(QLatin1String(key)));
        return v.toDouble();
    }

    // Matching is exact, case included: "Portrait" is not "portrait". Callers must name T, because
    // it cannot be deduced from the nested braces.
    template <typename T>
    T choice(const QJsonObject& o, const char* key,
             std::initializer_list<std::pair<const char*, T>> options) const {
        const QString value = string(o, key);
        for (const auto& [text, result] : options)
            if (value == QLatin1String(text))
                return result;
        fail(QStringLiteral("\"%1\" kan ikke være \"%2\"").arg(QLatin1String(key), value));
    }

    // Being noreturn, it lets choice() end in a call to it without returning a value.
    [[noreturn]] void fail(const QString& what) const {
        throw LabelError(texts::layoutFileUnusable.arg(origin_, what));
    }

    QString origin_;
    QString pictureFolder_;
};

} // namespace

// The origin serves only to name the source in errors, so JSON that comes from memory can be
// parsed too.
LabelLayout parseLayout(const QByteArray& json, const QString& origin, const QString& pictureFolder) {
    return LayoutReader(origin, pictureFolder).read(json);
}

// The path doubles as the origin, so errors in the content name the file.
LabelLayout readLayoutFile(const QString& path, const QString& pictureFolder) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw LabelError(texts::layoutFileUnreadable.arg(path, file.errorString()));
    return parseLayout(file.readAll(), path, pictureFolder);
}

} // namespace etiketpost::labels
