#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/http/HttpForm.h"
#include "core/http/HttpRet.h"
#include "engine/scene/Component.h"

namespace Wendrel::Core {

// One request, on a node of its own. It tries a second time after a failure, calls back exactly
// once in a later frame, and destroys itself. Main thread only.
class HttpClient : public Component {
 public:
  enum class ReqType { Get = 0, Post = 1, Put = 2, Head = 3 };
  using Callback = std::function<void(const HttpRet&)>;
  // When given, they replace the method's default headers.
  using Headers = std::optional<HttpHeaders>;

  static void Get(std::string url, Callback callBack, Headers headers = {});
  static void Get(std::string url, int timeout, Callback callBack, Headers headers = {});
  static void Post(std::string url, std::string postData, Callback callBack, Headers headers = {});
  static void Post(std::string url, HttpForm form, Callback callBack, Headers headers = {});
  static void Put(std::string url, std::string bodyData, Callback callBack, Headers headers = {});
  static void Head(std::string url, Callback callBack, Headers headers = {});

 private:
  static HttpClient& Create(ReqType type, std::string url, Callback callBack, Headers headers);

  void Start() override { Run(); }
  void Run();
  Routine ISend();
  WebRequest::Options RequestOptions() const;
  HttpHeaders DefaultHeaders() const;
  void Finish(const WebRequest& request);

  std::string m_url;
  Headers m_headers;
  Callback m_callBack;
  ReqType m_reqType = ReqType::Get;
  std::string m_postData;
  std::optional<HttpForm> m_Form;
  int _timeout = 15;  // Seconds. A POST has its own.
  Subscription _routine;
  int reRequest = 0;  // Failures so far.
};

}  // namespace Wendrel::Core
