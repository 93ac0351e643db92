#pragma once

#include "engine/core/containers.h"

#include <functional>
#include <string>
#include <string_view>

/// Plain requests over HTTP and HTTPS. They run on a thread of their own; the answer comes on the main thread, in a
/// later tick. An HTTPS server's certificate is checked, and redirects are not followed.
namespace bw::Http {

struct Response {
    long status = 0; ///< 0 when no answer came.
    std::string body;
    std::string error; ///< Empty unless the request failed.
};

using Query = OrderedMap<std::string, std::string>;

constexpr float kDefaultTimeout = 10; ///< Seconds, for the whole request.

/// An address with anything but http or https fails without a connection. `done` may be empty.
void Get(std::string url, std::function<void(const Response&)> done, float timeoutSeconds = kDefaultTimeout);

/// Every byte but the unreserved ones as %XX, for a part of a query.
std::string EncodeQueryComponent(std::string_view text);
/// The address with the query appended, its keys and values encoded, in order.
std::string WithQuery(std::string_view url, const Query& query);

/// Since the process began: how many connections the requests have opened.
int ConnectionsOpened();
/// Waits for the requests that are still running. The application ends with this.
void WaitForRequests();

} // namespace bw::Http
