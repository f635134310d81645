#pragma once

#include "cloud/CosArgs.h"
#include "cloud/CosRet.h"
#include "cloud/transfer/ObjectStorage.h"

// Asks whether an object exists.
namespace CosHeadData {

// Gets credentials first.
void Head(CosArgs args, CosHeadRet::Callback headAction);
void Head_Editor(ObjectStorage::Client& client, const CosArgs& args,
                 CosHeadRet::Callback headAction);

}  // namespace CosHeadData
