#pragma once

// FInternationalization: the known cultures and the current one, which decides how texts are
// displayed (translations, number separators). Safe to call from any thread.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Internationalization/Culture.h"

#include <atomic>
#include <mutex>

class FText;

class CORE_API FInternationalization
{
public:
	static FInternationalization& Get();
	static bool IsAvailable() { return true; }

	// Makes the named culture current; false (and no change) when the name is not a known culture.
	// A regional name ("de-AT") is accepted when its language is known and formats like it.
	bool SetCurrentCulture(const FString& CultureName);
	FCultureRef GetCurrentCulture() const;
	// Language and locale are one setting here; these set and read the current culture.
	bool SetCurrentLanguage(const FString& CultureName) { return SetCurrentCulture(CultureName); }
	bool SetCurrentLanguageAndLocale(const FString& CultureName) { return SetCurrentCulture(CultureName); }
	FCultureRef GetCurrentLanguage() const { return GetCurrentCulture(); }
	FCultureRef GetCurrentLocale() const { return GetCurrentCulture(); }

	// Null when the name is not a known culture.
	FCulturePtr GetCulture(const FString& CultureName) const;
	FCultureRef GetInvariantCulture() const { return InvariantCulture; }
	FCultureRef GetDefaultCulture() const { return DefaultCulture; }
	// Names of every known culture (regional variants are accepted on top of these).
	void GetCultureNames(TArray<FString>& OutCultureNames) const;

	// Bumped on every culture change, so cached displays know to refresh.
	uint32 GetCultureRevision() const { return CultureRevision.load(std::memory_order_acquire); }

	// What the localisation macros expand to.
	static FText ForUseOnlyByLocMacroAndGraphNodeTextLiterals_CreateText(const TCHAR* InTextLiteral, const TCHAR* InNamespace, const TCHAR* InKey);

private:
	FInternationalization();
	FCulturePtr FindKnownCulture(const FString& CultureName) const;

	mutable std::mutex Mutex;
	TArray<FCultureRef> KnownCultures;
	mutable TArray<FCultureRef> RegionalCultures;
	FCultureRef InvariantCulture;
	FCultureRef DefaultCulture;
	FCultureRef CurrentCulture;
	std::atomic<uint32> CultureRevision = 1;
};
