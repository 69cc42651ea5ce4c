#include "SilentErp.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <stdexcept>
#include <sys/socket.h>
#include <unistd.h>

SilentErp::SilentErp() : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    address.sin_port = 0; // the kernel's choice: never a port another test or program holds
    socklen_t length = sizeof address;
    if (socket_ < 0 || ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(socket_, 64) != 0 ||
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length) != 0)
        throw std::runtime_error("the silent ERP cannot listen");
    port_ = ntohs(address.sin_port);
}

SilentErp::~SilentErp() {
    close();
}

etiketpost::erp::ErpSettings SilentErp::settings() const {
    etiketpost::erp::ErpSettings settings;
    settings.driver = QStringLiteral("FreeTDS");
    settings.server = QStringLiteral("127.0.0.1");
    settings.port = port_;
    settings.loginTimeoutSeconds = 2;
    settings.connectionTimeoutSeconds = 2;
    settings.queryTimeoutSeconds = 2;
    return settings;
}

void SilentErp::close() {
    if (socket_ >= 0)
        ::close(socket_);
    socket_ = -1;
}
