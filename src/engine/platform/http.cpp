/*
 * Each request runs on a thread of its own, which performs a blocking libcurl transfer and posts
 * the answer to the main thread. The threads are kept in one list per application, and joining
 * them is how the end of the requests is awaited. Two helpers build the address, percent-encoding
 * what goes into a query.
 */
#include "engine/platform/http.h"

#include "engine/core/log.h"
#include "engine/core/main_thread.h"
#include "engine/core/per_app.h"

#include <curl/curl.h>
#include <sys/socket.h>

#include <atomic>
#include <mutex>
#include <thread>

namespace bw::Http {
namespace {

constexpr long kConnectTimeoutMs = 5000;

std::atomic<int> connectionsOpened{0};

/// The threads of the running requests. The application waits for them when it ends, so that none outlives it.
struct Requests {
    ~Requests() { Join(); }

    void Join() {
        std::vector<std::thread> running;
        {
            // The list is emptied under the lock but joined without it, so `Get` can still add a
            // request while this waits. Such a request is left for the next `Join`.
            const std::scoped_lock held(lock);
            running.swap(threads);
        }
        for (std::thread& thread : running) thread.join();
    }

    std::mutex lock;
    std::vector<std::thread> threads;
};

void InitializeOnce() {
    // libcurl's global setup has to be done once, before any thread uses the library; `Get` calls
    // this before it starts one.
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

std::size_t AppendBody(char* data, std::size_t size, std::size_t count, void* body) {
    static_cast<std::string*>(body)->append(data, size * count);
    // libcurl takes any other count than the one it offered as a failed write and ends the
    // transfer.
    return size * count;
}

curl_socket_t OpenSocket(void* /*context*/, curlsocktype /*purpose*/, curl_sockaddr* address) {
    ++connectionsOpened;
    return socket(address->family, address->socktype, address->protocol);
}

Response Perform(const std::string& url, float timeoutSeconds) {
    Response response;
    CURL* curl = curl_easy_init();
    if (!curl) return {0, {}, "The HTTP client could not start"};
    char error[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L); // Signals would reach the whole process.
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, long(timeoutSeconds * 1000));
    // Connecting gets 5000 ms at most, and no more than the whole request: 10 s gives limits of
    // 10000 and 5000 ms, 2 s gives 2000 for both.
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, std::min(kConnectTimeoutMs, long(timeoutSeconds * 1000)));
    curl_easy_setopt(curl, CURLOPT_OPENSOCKETFUNCTION, &OpenSocket);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &AppendBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &response.body);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, error);
    // An HTTP error is still an answer: a 404 sets `status` and leaves `error` empty. libcurl may
    // fail without filling the buffer, hence the general text for the code.
    if (const CURLcode result = curl_easy_perform(curl); result != CURLE_OK)
        response.error = error[0] ? error : curl_easy_strerror(result);
    else curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    return response;
}

} // namespace

void Get(std::string url, std::function<void(const Response&)> done, float timeoutSeconds) {
    InitializeOnce();
    Requests& requests = PerApp<Requests>();
    const std::scoped_lock held(requests.lock);
    requests.threads.emplace_back([url = std::move(url), done = std::move(done), timeoutSeconds] {
        Response response = Perform(url, timeoutSeconds);
        if (done) MainThread::Post([done, response = std::move(response)] { done(response); });
    });
}

std::string EncodeQueryComponent(std::string_view text) {
    constexpr auto isUnreserved = [](unsigned char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '.' ||
               c == '_' || c == '~';
    };
    std::string encoded;
    // Unsigned bytes keep the hex at two digits: é in UTF-8 becomes %C3%A9.
    for (const unsigned char c : text) {
        if (isUnreserved(c)) encoded += char(c);
        else encoded += fmt::format("%{:02X}", c);
    }
    return encoded;
}

std::string WithQuery(std::string_view url, const Query& query) {
    std::string full(url);
    // An address that has a query already is continued: `/a?x=1` with y = 2 gives `/a?x=1&y=2`.
    char separator = full.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [key, value] : query) {
        full += separator + EncodeQueryComponent(key) + '=' + EncodeQueryComponent(value);
        separator = '&';
    }
    return full;
}

int ConnectionsOpened() { return connectionsOpened; }

void WaitForRequests() { PerApp<Requests>().Join(); }

} // namespace bw::Http
