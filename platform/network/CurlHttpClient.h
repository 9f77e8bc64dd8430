#pragma once

#include "engine/devices/HttpClient.h"

namespace carousel {

/// HTTP and HTTPS through libcurl, with certificates checked. Each request has a thread of its own,
/// because even libcurl's non-blocking calls can spend frames on loading the certificate store.
class CurlHttpClient : public HttpClient {
public:
    std::unique_ptr<HttpRequest> Get(const std::string& url, std::chrono::seconds timeout) override;
};

} // namespace carousel
