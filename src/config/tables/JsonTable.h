#pragma once

#include "config/tables/BaseCfgs.h"

// A table kept in a resource of the form {"datas": [{"ID": "1", ...}, ...]}. `Table` is the class
// that derives from this one; its name is also the name of its usual resource.
template <class Table, class Row>
class JsonTable : public BaseCfgs<std::string, Row> {
 public:
  // From the resource `args`, or the usual one. After a failure, which is logged, `datas` is
  // absent.
  static Table LoadConfig(const std::string& args = "") {
    Table table;
    table.Init(args);
    return table;
  }

  void Init(const std::string& args) override {
    const std::string name = args.empty() ? Wendrel::Core::SimpleTypeName(typeid(Table)) : args;
    std::optional<Table> loaded = this->template LoadFromAB<Table>(name);
    if (!loaded) return;
    datas = std::move(loaded->datas);
    this->AfterLoaded();
  }

  std::optional<std::vector<Row>> datas;
  JSON_FIELDS(datas);

 protected:
  const std::vector<Row>* _DeserializedList() const override { return datas ? &*datas : nullptr; }
  std::string GetID(const Row& row) const override { return row.ID; }
};
