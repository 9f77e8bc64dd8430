#pragma once

#include <chrono>
#include <memory>
#include <string>

namespace carousel {

enum class HttpResult { InProgress, Success, ConnectionError, ProtocolError, DataProcessingError };

/// A request that has been sent. Destroying it abandons it without waiting for the network.
class HttpRequest {
public:
    virtual ~HttpRequest() = default;

    /// Never blocks, so it can be asked every frame.
    virtual HttpResult Result() const = 0;
};

class HttpClient {
public:
    virtual ~HttpClient() = default;

    /// Returns at once. The body of the answer is discarded.
    virtual std::unique_ptr<HttpRequest> Get(const std::string& url,
                                             std::chrono::seconds timeout) = 0;
};

} // namespace carousel
