#pragma once

#include "cloud/CosArgs.h"
#include "cloud/CosRet.h"
#include "cloud/transfer/ObjectStorage.h"

// Uploads a local file as an object.
namespace CosPutData {

// Gets credentials first.
void PutObject(CosArgs args, CosRet::Callback putAction);
void PutObject_Xml(ObjectStorage::Client& client, const CosArgs& args, CosRet::Callback putAction);

}  // namespace CosPutData
