/*
 * Gives access to the registry as a module; the instance and static accessors both return the
 * object from IAssetRegistry::GetChecked, so they share one listing.
 */
#pragma once

// The asset registry as a module: FAssetRegistryModule::GetRegistry() or
// FModuleManager::LoadModuleChecked<FAssetRegistryModule>("AssetRegistry").Get().

#include "CoreTypes.h"
#include "AssetRegistry/AssetData.h"
#include "AssetRegistry/IAssetRegistry.h"
#include "Modules/ModuleInterface.h"

class FAssetRegistryModule : public IModuleInterface
{
public:
	IAssetRegistry& Get() const { return IAssetRegistry::GetChecked(); }
	static IAssetRegistry& GetRegistry() { return IAssetRegistry::GetChecked(); }
};
