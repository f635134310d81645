#pragma once

#include "cloud/CosArgs.h"
#include "cloud/CosRet.h"
#include "cloud/transfer/ObjectStorage.h"

// Downloads an object to a local file.
namespace CosGetData {

// Gets credentials first.
void GetData(CosArgs args, CosRet::Callback getAction);
void GetData_Xml(ObjectStorage::Client& client, const CosArgs& args, CosRet::Callback getAction);

}  // namespace CosGetData
