/*
 * Carries out one HTTP or HTTPS request with libcurl and turns its outcome into a reply.
 * PerformTransfer refuses malformed input, then builds a CurlTransfer, whose constructor sets the
 * options on an easy handle and adds it to a multi handle. Perform drives that pair until the
 * transfer ends or a stop is requested, while libcurl calls back with the body and the progress.
 * Some options only point into the caller's request, which must therefore outlive the transfer.
 */
#include "engine/net/CurlTransfer.h"

#include <arpa/inet.h>
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "engine/net/CurlLibrary.h"

namespace {

constexpr long kMostRedirects = 10;
constexpr int kLongestPollMilliseconds = 1000;
constexpr int kFirstErrorStatus = 400;

template <auto free>
struct Freeing {
  void operator()(auto* owned) const { (Curl().*free)(owned); }
};
template <class T, auto free>
using CurlOwned = std::unique_ptr<T, Freeing<free>>;

// A line break or a zero byte would let a text add to the request or cut it short.
bool IsWellFormed(const WebRequest::Options& options) {
  std::string text = options.url + options.method;
  for (const auto& [name, value] : options.headers) text += name + value;
  if (options.signing) text += options.signing->scope + options.signing->keyId;
  // The explicit length of 3 keeps the zero byte in the set; measured as a C string, the set would
  // end before it.
  return text.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// "" when the address is malformed.
std::string UrlPart(const std::string& url, CURLUPart which) {
  const CurlOwned<CURLU, &CurlLibrary::curl_url_cleanup> parsed(Curl().curl_url());
  char* part = nullptr;
  if (Curl().curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) == CURLUE_OK) {
    Curl().curl_url_get(parsed.get(), which, &part, 0);
  }
  // The temporary owner frees the part only after the returned string has copied it.
  return part ? CurlOwned<char, &CurlLibrary::curl_free>(part).get() : "";
}

bool IsLoopback(const std::string& url) {
  const std::string host = UrlPart(url, CURLUPART_HOST);
  unsigned char address[4];
  if (inet_pton(AF_INET, host.c_str(), address) == 1) return address[0] == IN_LOOPBACKNET;
  return host == "localhost" || host == "[::1]";
}

// Before each request, a redirect's too: one that began in the clear on this machine may not be
// carried, still in the clear, to another. Both the address asked for and the one reached count.
int StaysOnThisMachine(void* easy, char* remoteAddress, char*, int, int) {
  char* url = nullptr;
  Curl().curl_easy_getinfo(static_cast<CURL*>(easy), CURLINFO_EFFECTIVE_URL, &url);
  const std::string_view address(remoteAddress);
  const std::string reached = address.find(':') == std::string_view::npos
                                  ? fmt::format("http://{}/", address)
                                  : fmt::format("http://[{}]/", address);
  const bool local = url && IsLoopback(url) && IsLoopback(reached);
  return local ? CURL_PREREQFUNC_OK : CURL_PREREQFUNC_ABORT;
}

class CurlTransfer {
 public:
  // The order matters: SetSigning switches off the redirects that SetLimits has switched on. The
  // handle joins the multi handle last, when it is fully set up.
  CurlTransfer(const WebRequest::Options& options, TransferProgress& progress)
      : options_(options), progress_(progress) {
    SetLimits();
    SetRequest();
    SetHeaders();
    if (options.signing) SetSigning(*options.signing);
    SetCallbacks();
    Curl().curl_multi_add_handle(multi_.get(), easy_.get());
  }
  // Runs before the members are destroyed, so the easy handle has left the multi handle by the
  // time either is cleaned up.
  ~CurlTransfer() { Curl().curl_multi_remove_handle(multi_.get(), easy_.get()); }

  // For one call only, since it moves the reply out. The status must be stored before Describe
  // reads it, and an error that OnBody has left takes precedence over libcurl's general one.
  WebRequest::Reply Perform(std::stop_token stop) {
    const CURLcode code = Pump(stop);
    long status = 0;
    Curl().curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
    reply_.status = status;
    ReadHeaders();
    if (reply_.error.empty()) reply_.error = Describe(code);
    return std::move(reply_);
  }

 private:
  // curl_easy_setopt is variadic and converts nothing, so a value must already have the exact type
  // its option expects: hence 1L rather than 1, and the cast to curl_off_t.
  template <class Value>
  void Set(CURLoption option, Value value) {
    Curl().curl_easy_setopt(easy_.get(), option, value);
  }

  void SetLimits() {
    Set(CURLOPT_PROTOCOLS_STR, "http,https");
    Set(CURLOPT_FOLLOWLOCATION, 1L);
    Set(CURLOPT_MAXREDIRS, kMostRedirects);
    // A redirect may not take a request out of TLS.
    if (IsTls()) Set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
    if (IsLoopback(options_.url)) {
      Set(CURLOPT_PROXY, "");  // A proxy would carry it off the machine.
      if (!IsTls()) {
        Set(CURLOPT_PREREQFUNCTION, &StaysOnThisMachine);
        Set(CURLOPT_PREREQDATA, easy_.get());
      }
    }
    // 2.5 seconds become 2500. A negative time becomes 0, which libcurl takes as no limit.
    Set(CURLOPT_TIMEOUT_MS, std::lround(std::max(options_.timeoutSeconds, 0.0) * 1000));
    // Keeps libcurl from using signals for its timeouts, which would affect the whole process and
    // not just this thread.
    Set(CURLOPT_NOSIGNAL, 1L);
    Set(CURLOPT_QUICK_EXIT, 1L);  // Leaves a slow name lookup behind instead of waiting for it.
  }

  // Ignores case, so "HTTPS:" counts too.
  bool IsTls() const { return Curl().curl_strnequal(options_.url.c_str(), "https:", 6); }

  void SetRequest() {
    const std::string& method = options_.method;
    Set(CURLOPT_URL, options_.url.c_str());
    if (method == "HEAD") Set(CURLOPT_NOBODY, 1L);
    if (method == "HEAD" || method == "GET") return;
    // The size is given because a body may contain zero bytes. Setting the fields makes the
    // request a POST; for another method, such as PUT, only the word is replaced. A body given
    // with GET or HEAD is not sent.
    Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(options_.body.size()));
    Set(CURLOPT_POSTFIELDS, options_.body.data());
    if (method != "POST") Set(CURLOPT_CUSTOMREQUEST, method.c_str());
  }

  void SetHeaders() {
    const auto add = [this](const std::string& line) {
      // Appending returns the head of the same list, so the owner has to let go of it first, or
      // reset would free the list it is about to hold.
      headers_.reset(Curl().curl_slist_append(headers_.release(), line.c_str()));
    };
    for (const auto& [name, value] : options_.headers) {
      // "Name:" would tell libcurl to leave the header out; "Name;" sends it with an empty value.
      add(value.empty() ? name + ";" : name + ": " + value);
    }
    // A bare name switches off a header that the library would add unasked. But it would sign
    // that name all the same, and no server could then verify the signature.
    if (!options_.signing) {
      for (const char* unasked : {"Accept:", "Content-Type:", "Expect:"}) add(unasked);
    }
    Set(CURLOPT_HTTPHEADER, headers_.get());
  }

  void SetSigning(const WebRequest::Signing& signing) {
    Set(CURLOPT_AWS_SIGV4, signing.scope.c_str());
    Set(CURLOPT_USERNAME, signing.keyId.c_str());
    Set(CURLOPT_PASSWORD, signing.secretKey.c_str());
    Set(CURLOPT_FOLLOWLOCATION, 0L);  // It would hand our headers to another host.
  }

  void SetCallbacks() {
    Set(CURLOPT_ERRORBUFFER, errorText_);
    Set(CURLOPT_WRITEFUNCTION, &OnBody);
    Set(CURLOPT_WRITEDATA, this);
    Set(CURLOPT_XFERINFOFUNCTION, &OnProgress);
    Set(CURLOPT_XFERINFODATA, &progress_);
    // Progress callbacks are off by default, so without this OnProgress would not run.
    Set(CURLOPT_NOPROGRESS, 0L);
  }

  static size_t OnBody(char* bytes, size_t, size_t count, void* self) {
    auto& transfer = *static_cast<CurlTransfer*>(self);
    // Checked before appending, so the body never exceeds the limit. With a limit of 100 and 90
    // bytes held, a piece of 10 fits and one of 20 ends the transfer.
    if (transfer.reply_.body.size() + count > transfer.options_.maxReplyBytes) {
      transfer.reply_.error = "The reply is too large";
      return CURL_WRITEFUNC_ERROR;
    }
    transfer.reply_.body.append(bytes, count);
    return count;
  }

  static int OnProgress(void* target, curl_off_t downTotal, curl_off_t down, curl_off_t upTotal,
                        curl_off_t up) {
    auto& progress = *static_cast<TransferProgress*>(target);
    progress.downloadBytes = downTotal;
    // A total is 0 until it is known; the share then keeps its value instead of being divided by
    // zero.
    if (downTotal > 0) progress.download = static_cast<float>(down) / downTotal;
    if (upTotal > 0) progress.upload = static_cast<float>(up) / upTotal;
    return 0;
  }

  CURLcode Pump(std::stop_token stop) {
    // The wakeup may come from another thread and ends a poll early. One that arrives just before
    // the poll is not lost: the next poll returns at once.
    const std::stop_callback wake(stop, [this] { Curl().curl_multi_wakeup(multi_.get()); });
    int count = 0;
    while (!stop.stop_requested()) {
      if (Curl().curl_multi_perform(multi_.get(), &count) != CURLM_OK || count == 0) {
        // With a single transfer, a running count of 0 means that it has ended, and its result is
        // waiting as a message. There is none if the multi handle itself failed.
        const CURLMsg* end = Curl().curl_multi_info_read(multi_.get(), &count);
        return end ? end->data.result : CURLE_FAILED_INIT;
      }
      Curl().curl_multi_poll(multi_.get(), nullptr, 0, kLongestPollMilliseconds, nullptr);
    }
    return CURLE_ABORTED_BY_CALLBACK;
  }

  void ReadHeaders() {
    constexpr int kLastRequest = -1;  // The one after all redirects.
    curl_header* header = nullptr;
    while (
        (header = Curl().curl_easy_nextheader(easy_.get(), CURLH_HEADER, kLastRequest, header))) {
      std::string name = header->name;
      for (char& letter : name) letter = std::tolower(static_cast<unsigned char>(letter));
      // A name that occurs more than once keeps its last value.
      reply_.headers[name] = header->value;
    }
  }

  std::string Describe(CURLcode code) const {
    // libcurl does not fill the buffer for every failure, so the general text for the code stands
    // in.
    if (code != CURLE_OK) return errorText_[0] ? errorText_ : Curl().curl_easy_strerror(code);
    return reply_.status >= kFirstErrorStatus ? fmt::format("HTTP {}", reply_.status) : "";
  }

  const WebRequest::Options& options_;
  TransferProgress& progress_;
  WebRequest::Reply reply_;
  char errorText_[CURL_ERROR_SIZE] = "";
  // Members are destroyed from the last to the first: the multi handle, the easy handle, then this
  // list, which the easy handle only points to.
  CurlOwned<curl_slist, &CurlLibrary::curl_slist_free_all> headers_;
  CurlOwned<CURL, &CurlLibrary::curl_easy_cleanup> easy_{Curl().curl_easy_init()};
  CurlOwned<CURLM, &CurlLibrary::curl_multi_cleanup> multi_{Curl().curl_multi_init()};
};

}  // namespace

WebRequest::Reply PerformTransfer(const WebRequest::Options& options, TransferProgress& progress,
                                  std::stop_token stop) {
  if (!IsWellFormed(options)) return {.error = "The request is malformed"};
  try {
    return CurlTransfer(options, progress).Perform(stop);
  } catch (const std::runtime_error& missingLibrary) {
    return {.error = missingLibrary.what()};
  }
}

std::string EscapeForUrl(std::string_view text) {
  if (text.empty()) return "";  // The library takes a length of 0 to mean "measure it".
  return CurlOwned<char, &CurlLibrary::curl_free>(
             Curl().curl_easy_escape(nullptr, text.data(), text.size()))
      .get();
}

// An address without a scheme, or one that cannot be parsed, yields "" and so false.
bool IsConfidentialUrl(const std::string& url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}
