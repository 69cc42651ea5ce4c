#pragma once

#include "labels/print/LabelPrintJob.h"

#include <QString>

namespace etiketpost::engine {

// A copy's label between the print system and the prepared stamp.
struct LabelInFlight {
    enum class Tag {
        None,    // the label has no tag
        Pending, // the tag is being written, or the station stopped while it was
        Written, // the tag was written and read back
        GivenUp, // the operator gave the tag up: the copy waits for a rescan to write it
    };

    QString copyId;
    QString code; // the goods-flow code the label was printed under; empty for a reprint
    QString materialNumber;
    labels::LabelPrintJob job;
    Tag tag = Tag::None;
    bool out = false;         // the print system reports the whole label printed
    int scan = 0;             // the scan of this run that sent it; 0 for one from before the start
    bool toldWaiting = false; // the operator was told that it waits

    // The copy counts as prepared once its label is out and its tag, if it has one, is written.
    bool counts() const { return out && (tag == Tag::None || tag == Tag::Written); }
    // The label is out, but the operator gave its tag up.
    bool tagMissing() const { return out && tag == Tag::GivenUp; }
};

} // namespace etiketpost::engine
