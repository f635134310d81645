#pragma once

#include <functional>
#include <string>

// The result of a cloud operation. "Cos" stands for cloud object storage throughout.
struct CosRet {
  using Callback = std::function<void(const CosRet&)>;

  CosRet() = default;
  CosRet(int failureCode, std::string message) : code(failureCode), msg(std::move(message)) {}
  virtual ~CosRet() = default;

  virtual bool IsSuc() const { return code == 0; }

  int code = 0;  // 0, an HTTP status, the storage client's error code, or -1.
  std::string msg;
};

// The answer to "is there such an object?". That there is none is neither an error nor a success.
struct CosHeadRet : CosRet {
  using Callback = std::function<void(const CosHeadRet&)>;
  enum class HeadRetType { HasData = 0, NoData = 1, Error = 2 };
  static constexpr int kNotFound = 404;

  CosHeadRet() = default;
  CosHeadRet(int status, int error, std::string message = "")
      : CosRet(status == kNotFound ? 0 : -1, std::move(message)),
        statusCode(status),
        errorCode(error),
        type_(status == kNotFound ? HeadRetType::NoData : HeadRetType::Error) {}

  bool IsSuc() const override { return code == 0 && type_ == HeadRetType::HasData; }
  HeadRetType Type() const { return type_; }

  int statusCode = 0;  // The HTTP status of a failure.
  int errorCode = 0;

 private:
  HeadRetType type_ = HeadRetType::HasData;
};
