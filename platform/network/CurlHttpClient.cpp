/*
 * Runs each GET on its own thread, throws the body away and keeps only how the transfer ended. The
 * worker drives a single transfer through libcurl's multi interface, because that can be woken
 * from another thread when the request is abandoned. The result is an atomic that the owner polls:
 * it reads InProgress until the worker stores the final value once.
 */
#include "platform/network/CurlHttpClient.h"

#include <curl/curl.h>

#include <atomic>
#include <thread>

namespace carousel {
namespace {

constexpr int kLongestPollMilliseconds = 1000;
constexpr long kMostRedirects = 8;

using EasyHandle = std::unique_ptr<CURL, decltype(&curl_easy_cleanup)>;
using MultiHandle = std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)>;

// libcurl treats a count smaller than it offered as a write error, so all of it is claimed as
// handled.
std::size_t DiscardBody(char*, std::size_t size, std::size_t count, void*) {
    return size * count;
}

// Whatever is not listed, a timeout or a failed name lookup included, counts as a connection
// error.
HttpResult ToResult(CURLcode code) {
    switch (code) {
    case CURLE_OK:
        return HttpResult::Success;
    case CURLE_HTTP_RETURNED_ERROR:
        return HttpResult::ProtocolError;
    case CURLE_PARTIAL_FILE:
    case CURLE_BAD_CONTENT_ENCODING:
        return HttpResult::DataProcessingError;
    default:
        return HttpResult::ConnectionError;
    }
}

void Configure(CURL* easy, const std::string& url, std::chrono::seconds timeout) {
    curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_TIMEOUT, static_cast<long>(timeout.count()));
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, kMostRedirects);
    // A status of 400 or above then ends the transfer with CURLE_HTTP_RETURNED_ERROR, which
    // becomes ProtocolError. Without this a 404 would count as success.
    curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, DiscardBody);
    // Signals belong to the whole process, so libcurl must not use them for timeouts on a worker
    // thread.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    // Otherwise giving up waits for a name lookup in progress, which nothing can interrupt.
    curl_easy_setopt(easy, CURLOPT_QUICK_EXIT, 1L);
}

HttpResult Fetch(const std::string& url, std::chrono::seconds timeout, std::stop_token stop) {
    // The first easy handle also starts the library, so it comes before the multi handle.
    const EasyHandle easy(curl_easy_init(), curl_easy_cleanup);
    const MultiHandle multi(curl_multi_init(), curl_multi_cleanup);
    if (!easy || !multi)
        return HttpResult::ConnectionError;
    Configure(easy.get(), url, timeout);

    // Wakes the poll below at once when a stop is requested. It is declared after the multi
    // handle, so it is unregistered before that handle is freed.
    const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
    curl_multi_add_handle(multi.get(), easy.get());
    int running = 0;
    while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
           running > 0)
        curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);

    int unread = 0;
    // There is no message if the loop was left before the transfer ended, and that is reported as
    // a connection error.
    const CURLMsg* done = curl_multi_info_read(multi.get(), &unread);
    const HttpResult result = done ? ToResult(done->data.result) : HttpResult::ConnectionError;
    curl_multi_remove_handle(multi.get(), easy.get());
    return result;
}

class CurlRequest : public HttpRequest {
public:
    CurlRequest(const std::string& url, std::chrono::seconds timeout)
        : worker(
              [this, url, timeout](std::stop_token stop) { result = Fetch(url, timeout, stop); }) {}

    HttpResult Result() const override { return result; }

private:
    // Must stay above the worker, which writes to it. Members are destroyed in reverse order, so
    // the thread is stopped and joined while the result still exists.
    std::atomic<HttpResult> result = HttpResult::InProgress;
    std::jthread worker;
};

} // namespace

std::unique_ptr<HttpRequest> CurlHttpClient::Get(const std::string& url,
                                                 std::chrono::seconds timeout) {
    return std::make_unique<CurlRequest>(url, timeout);
}

} // namespace carousel
