/*
 * Sends one HTTP request and hands its outcome to a callback. The static functions go through
 * Create, which puts a component on a new node, and then add a body or timeout to it. Start leads
 * to Run, which starts the routine ISend. That builds a WebRequest from the stored fields, waits
 * for it, repeats it after a failure and passes the last one to Finish, which logs a failure,
 * destroys the node and calls back.
 */
#include "core/http/HttpClient.h"

#include "engine/base/Debug.h"
#include "engine/scene/Node.h"

namespace Wendrel::Core {
namespace {

constexpr int kPostTimeoutSeconds = 30;
constexpr int kAttempts = 2;

struct Method {
  const char* name;
  const char* warning;  // Takes the address, the status and the error.
};

// In the order of ReqType.
constexpr Method kMethods[] = {
    {"GET", "==[WebRequest IGet]==[{0}] errorCode:{1} error:{2}"},
    {"POST", "==[WebRequest IPost]=[{0}] errorCode:{1} error:{2}"},
    {"PUT", "==[WebRequest IPut]==[{0}] errorCode:{1} error:{2}"},
    {"HEAD", "==[WebRequest IHead]==[{0}] errorCode:{1}  msg:{2}"},
};

// The number serves as an index without a check, so a new ReqType needs its own row at the same
// position.
const Method& MethodOf(HttpClient::ReqType type) { return kMethods[static_cast<int>(type)]; }

}  // namespace

void HttpClient::Get(std::string url, Callback callBack, Headers headers) {
  Create(ReqType::Get, url, callBack, headers);
}

void HttpClient::Get(std::string url, int timeout, Callback callBack, Headers headers) {
  Create(ReqType::Get, url, callBack, headers)._timeout = timeout;
}

void HttpClient::Post(std::string url, std::string postData, Callback callBack, Headers headers) {
  Create(ReqType::Post, url, callBack, headers).m_postData = std::move(postData);
}

void HttpClient::Post(std::string url, HttpForm form, Callback callBack, Headers headers) {
  Create(ReqType::Post, url, callBack, headers).m_Form = std::move(form);
}

void HttpClient::Put(std::string url, std::string bodyData, Callback callBack, Headers headers) {
  Create(ReqType::Put, url, callBack, headers).m_postData = std::move(bodyData);
}

void HttpClient::Head(std::string url, Callback callBack, Headers headers) {
  Create(ReqType::Head, url, callBack, headers);
}

// Only stores the request and must not send it: the callers still set the body or timeout on the
// returned reference. Start does the sending.
HttpClient& HttpClient::Create(ReqType type, std::string url, Callback callBack, Headers headers) {
  HttpClient& client = *Node::Create("HttpClient")->Add<HttpClient>();
  client.m_reqType = type;
  client.m_url = std::move(url);
  client.m_callBack = std::move(callBack);
  client.m_headers = std::move(headers);
  return client;
}

void HttpClient::Run() {
  // Ends a routine that may still be running, so that one client has one at a time.
  _routine.Dispose();
  _routine = StartRoutine(ISend());
}

Routine HttpClient::ISend() {
  while (true) {
    // Built anew for each attempt. It lives in the routine while the wait goes on, so the lambda
    // may hold it by reference.
    const WebRequest request(RequestOptions());
    co_await Wait([&request] { return request.IsDone(); });
    // A success leaves at once, without touching the count. The first failure makes it 1 and the
    // loop goes round; the second makes it 2, equal to kAttempts, and the failed request is handed
    // over.
    if (request.Result().IsSuccess() || ++reRequest == kAttempts) co_return Finish(request);
  }
}

WebRequest::Options HttpClient::RequestOptions() const {
  // A POST ignores `_timeout`. The limit holds for one attempt, so two POSTs that time out can
  // take about 60 seconds.
  const int timeout = m_reqType == ReqType::Post ? kPostTimeoutSeconds : _timeout;
  return {.url = m_url,
          .method = MethodOf(m_reqType).name,
          .headers = m_headers.value_or(DefaultHeaders()),
          .body = m_Form ? m_Form->Encoded() : m_postData,
          .timeoutSeconds = static_cast<double>(timeout)};
}

HttpHeaders HttpClient::DefaultHeaders() const {
  if (m_reqType != ReqType::Post) {
    return {{"Content-Type", "application/json;charset=utf-8"}, {"Accept", "application/json"}};
  }
  // The type must match the body that RequestOptions picks, where a form goes before `m_postData`.
  return {{"Content-Type", m_Form ? "application/x-www-form-urlencoded" : "application/json"}};
}

void HttpClient::Finish(const WebRequest& request) {
  const WebRequest::Reply& reply = request.Result();
  // `result` points into `request`, which ISend keeps alive until this function returns. A
  // callback that needs the body later must copy it.
  HttpRet result{.code = reply.status, .msg = reply.error, .url = m_url, .webRequest = &request};
  if (!reply.IsSuccess()) {
    // The format is picked at run time, so fmt cannot check it while compiling. Each warning in
    // kMethods has to fit these three arguments.
    Debug::Warning(fmt::runtime(MethodOf(m_reqType).warning), m_url, reply.status, reply.error);
  } else if (m_reqType != ReqType::Head) {
    result.downloadHandler = &reply.body;
  }
  node()->Destroy();  // First, since the callback may throw.
  if (m_callBack) m_callBack(result);
}

}  // namespace Wendrel::Core
