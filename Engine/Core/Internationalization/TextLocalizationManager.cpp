/*
 * Keeps translations in one ordered map keyed by culture, namespace and key, and answers a lookup
 * by trying the given culture, then its shorter parent names. Writers hold the mutex exclusively
 * and raise the table revision before releasing it, while lookups share the lock. That revision,
 * combined with the culture revision, tells texts when a display they built is out of date.
 */
#include "Internationalization/TextLocalizationManager.h"

#include "Internationalization/Internationalization.h"

#include <mutex>
#include <set>

namespace TextLocalizationManagerPrivate
{
// Both writes and lookups pass through here, so " de_AT " and "de-at" reach the same entries.
std::string CultureKey(const FString& CultureName)
{
	FString Key = CultureName.TrimStartAndEnd().ToLower();
	Key.ReplaceCharInline('_', '-');
	return Key.ToStdString();
}
}

FTextLocalizationManager& FTextLocalizationManager::Get()
{
	// Never destroyed, so texts stay usable in static destructors.
	static FTextLocalizationManager* Instance = new FTextLocalizationManager();
	return *Instance;
}

bool FTextLocalizationManager::AddLocalizedString(const FString& CultureName, const FString& Namespace, const FString& Key, const FString& Translation)
{
	const std::string Culture = TextLocalizationManagerPrivate::CultureKey(CultureName);
	if (Culture.empty() || Key.IsEmpty())
	{
		return false;
	}
	std::unique_lock Lock(Mutex);
	Entries[FEntryKey(Culture, Namespace.ToStdString(), Key.ToStdString())] = Translation;
	// Raised while the lock is still held: a reader that sees the new revision then waits for the
	// lock and finds the new entry.
	TableRevision.fetch_add(1, std::memory_order_acq_rel);
	return true;
}

int32 FTextLocalizationManager::RemoveLocalizedStrings(const FString& CultureName)
{
	const std::string Culture = TextLocalizationManagerPrivate::CultureKey(CultureName);
	std::unique_lock Lock(Mutex);
	int32 Removed = 0;
	// Empty namespace and key sort first, so this starts at the culture's first entry and its
	// entries follow in one run.
	for (auto It = Entries.lower_bound(FEntryKey(Culture, std::string(), std::string())); It != Entries.end() && std::get<0>(It->first) == Culture;)
	{
		It = Entries.erase(It);
		++Removed;
	}
	if (Removed > 0)
	{
		TableRevision.fetch_add(1, std::memory_order_acq_rel);
	}
	return Removed;
}

bool FTextLocalizationManager::FindLocalizedString(const FString& Namespace, const FString& Key, FString& OutTranslation) const
{
	return FindLocalizedString(FInternationalization::Get().GetCurrentCulture()->GetName(), Namespace, Key, OutTranslation);
}

bool FTextLocalizationManager::FindLocalizedString(const FString& CultureName, const FString& Namespace, const FString& Key, FString& OutTranslation) const
{
	std::string Culture = TextLocalizationManagerPrivate::CultureKey(CultureName);
	std::shared_lock Lock(Mutex);
	if (Entries.empty())
	{
		return false;
	}
	const std::string NamespaceKey = Namespace.ToStdString();
	const std::string EntryKey = Key.ToStdString();
	// "de-AT" falls back to "de" when it has no translation of its own.
	while (!Culture.empty())
	{
		const auto Found = Entries.find(FEntryKey(Culture, NamespaceKey, EntryKey));
		if (Found != Entries.end())
		{
			OutTranslation = Found->second;
			return true;
		}
		const SIZE_T Separator = Culture.rfind('-');
		if (Separator == std::string::npos)
		{
			break;
		}
		// "zh-hans-cn" is retried as "zh-hans", then as "zh".
		Culture.resize(Separator);
	}
	return false;
}

TArray<FString> FTextLocalizationManager::GetLocalizedCultureNames() const
{
	std::set<std::string> Cultures;
	{
		// The lock covers only the copying of names, so the culture queries below run without it.
		std::shared_lock Lock(Mutex);
		for (const auto& Entry : Entries)
		{
			Cultures.insert(std::get<0>(Entry.first));
		}
	}
	TArray<FString> Result;
	for (const std::string& Culture : Cultures)
	{
		// Report the culture's own spelling ("zh-Hans") when it is a known one.
		const FCulturePtr Known = FInternationalization::Get().GetCulture(FString(Culture));
		Result.Add(Known.IsValid() ? Known->GetName() : FString(Culture));
	}
	return Result;
}

uint64 FTextLocalizationManager::GetTextRevision() const
{
	// The table revision fills the high half: table 2 with culture 5 gives 0x200000005.
	return (uint64(TableRevision.load(std::memory_order_acquire)) << 32) | FInternationalization::Get().GetCultureRevision();
}
