#pragma once

// FTextLocalizationManager: the translations of localised texts, by culture, namespace and key.
// A text with a namespace and key displays the translation for the current culture (or for its
// language when the culture is regional), and its source string when there is none.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

#include <atomic>
#include <map>
#include <shared_mutex>
#include <string>
#include <tuple>

class CORE_API FTextLocalizationManager
{
public:
	static FTextLocalizationManager& Get();

	// Adds or replaces one translation. Empty culture or key is refused.
	bool AddLocalizedString(const FString& CultureName, const FString& Namespace, const FString& Key, const FString& Translation);
	// Drops every translation of one culture; returns how many there were.
	int32 RemoveLocalizedStrings(const FString& CultureName);

	// The translation for the current culture; false when none applies.
	bool FindLocalizedString(const FString& Namespace, const FString& Key, FString& OutTranslation) const;
	bool FindLocalizedString(const FString& CultureName, const FString& Namespace, const FString& Key, FString& OutTranslation) const;

	// Cultures that have at least one translation.
	TArray<FString> GetLocalizedCultureNames() const;

	// Changes whenever translations or the current culture change; texts refresh their display on it.
	uint64 GetTextRevision() const;

private:
	FTextLocalizationManager() = default;

	// Culture names are compared lower-cased; namespaces and keys exactly, as the engine's keys are.
	using FEntryKey = std::tuple<std::string, std::string, std::string>;

	mutable std::shared_mutex Mutex;
	std::map<FEntryKey, FString> Entries;
	std::atomic<uint32> TableRevision = 1;
};
