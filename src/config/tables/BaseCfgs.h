#pragma once

#include <map>
#include <optional>
#include <vector>

#include "config/tables/ILoadable.h"
#include "core/extensions/Dictionaries.h"
#include "core/json/JsonUtil.h"
#include "core/log/Log.h"
#include "core/singleton/ISingleton.h"
#include "engine/resources/Resources.h"

// A table of rows that can be looked up by id. Where an id repeats, the first row holds; a row
// without an id is listed but cannot be looked up.
template <class TKey, class TValue>
class BaseCfgs : public ILoadable {
 public:
  using Rows = std::vector<TValue>;

  void OnLoadFailAndNew() override { Debug::Error("{} LoadFail", RowTypeName()); }
  void AfterLoaded() override {
    DoAfterConfigLoaded();
    GenericDicFromDeserializedList();
  }
  void AfterAllLoaded() override {}
  std::string GetDeviceID() const override { return ""; }
  std::string GetUnionID() const override { return ""; }
  std::string GetTkID() const override { return ""; }

  // Null when the table could not be read.
  const Rows* DesList() const { return _DeserializedList(); }
  Rows GetListCopy() const { return DesList() ? *DesList() : Rows(); }

  // Null when no row has the id.
  const TValue* GetConfig(const TKey& id) const {
    if (!_Dictionary) {
      Log::e(Wendrel::Core::SimpleTypeName(typeid(*this)) + " 配置的字典尚未初始化，无法查找");
      return nullptr;
    }
    const auto index = CommonExtensions::_TryGetValueSafely(&*_Dictionary, id);
    return index ? &DesList()->at(*index) : nullptr;
  }

  void GenericDicFromDeserializedList() {
    const Rows* rows = DesList();
    _Dictionary.reset();
    if (!rows) return Log::e("读取到了空的表,type=" + RowTypeName());
    _Dictionary.emplace();
    for (size_t i = 0; i < rows->size(); ++i) {
      if (const TKey id = GetID((*rows)[i]); id != TKey()) _Dictionary->emplace(id, i);
      DispatchItem((*rows)[i]);
    }
    GenericDicEnd();
  }

  // Reads a JSON resource. Nothing, and an error line, when it is missing or malformed.
  template <class T>
  static std::optional<T> LoadFromAB(const std::string& fileName) {
    const std::optional<std::string> text = Resources::LoadText(fileName);
    if (!text) {
      Debug::Error("==配置表[{}]读取失败", fileName);
      return std::nullopt;
    }
    std::optional<T> table = Wendrel::Core::JsonUtil::FromJson<T>(*text, fileName);
    if (!table) Debug::Error("==配置表[{}]解析失败", fileName);
    return table;
  }

 protected:
  virtual const Rows* _DeserializedList() const = 0;
  virtual TKey GetID(const TValue& row) const = 0;
  // Hooks: before the dictionary is built, for each of its rows, and afterwards.
  virtual void DoAfterConfigLoaded() {}
  virtual void DispatchItem(const TValue& /*row*/) {}
  virtual void GenericDicEnd() {}

 private:
  static std::string RowTypeName() { return Wendrel::Core::SimpleTypeName(typeid(TValue)); }

  std::optional<std::map<TKey, std::optional<size_t>>> _Dictionary;  // Id to index of the row.
};
