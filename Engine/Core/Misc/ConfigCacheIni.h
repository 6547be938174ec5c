#pragma once

// Ini configuration: layered files (Default<Name>.ini, then the saved layer) merged into one view per name.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Templates/UniquePtr.h"
#include "UObject/NameTypes.h"

#include <mutex>

/** One value of a key, as read (quotes removed) or set, and the file line it was read from. */
struct FConfigValue
{
	FConfigValue() = default;
	explicit FConfigValue(const FString& InValue) : Value(InValue) {}
	explicit FConfigValue(FString&& InValue) : Value(MoveTemp(InValue)) {}
	FConfigValue(const FString& InValue, const FString& InSourceFile, int32 InSourceLine)
		: Value(InValue), SourceFile(InSourceFile), SourceLine(InSourceLine) {}

	const FString& GetValue() const { return Value; }
	const FString& GetSavedValue() const { return Value; }

	/** "<file>(<line>)" of the line that gave the value, so reports name the layer it came from; empty when set in code. */
	FString GetOrigin() const;

	/** Values compare by text; where they were read does not matter. */
	bool operator==(const FConfigValue& Other) const { return Value.Equals(Other.Value, ESearchCase::CaseSensitive); }
	bool operator!=(const FConfigValue& Other) const { return !(*this == Other); }

private:
	FString Value;
	FString SourceFile;
	int32 SourceLine = 0;
};

struct FConfigSectionEntry
{
	FName Key;
	FConfigValue Value;
};

/** The keys of one section in file order; a key may hold several values (an array). */
class CORE_API FConfigSection
{
public:
	/** The first value of Key, or null. */
	const FConfigValue* Find(FName Key) const;
	FConfigValue* Find(FName Key);
	bool Contains(FName Key) const { return Find(Key) != nullptr; }

	/** All values of Key, in order. */
	void MultiFind(FName Key, TArray<FConfigValue>& OutValues) const;
	void MultiFind(FName Key, TArray<FString>& OutValues) const;

	/** Appends a value (duplicates allowed). */
	void Add(FName Key, const FString& Value) { Add(Key, FConfigValue(Value)); }
	void Add(FName Key, const FConfigValue& Value);
	/** Appends unless Key already holds exactly this value; true when added. */
	bool AddUnique(FName Key, const FString& Value) { return AddUnique(Key, FConfigValue(Value)); }
	bool AddUnique(FName Key, const FConfigValue& Value);
	/** Makes Value the only value of Key, keeping the key's place. */
	void Set(FName Key, const FString& Value) { Set(Key, FConfigValue(Value)); }
	void Set(FName Key, const FConfigValue& Value);
	/** Removes every value of Key; returns how many. */
	int32 Remove(FName Key);
	/** Removes the values of Key equal to Value (case-sensitive); returns how many. */
	int32 RemoveValue(FName Key, const FString& Value);
	void Empty()
	{
		Entries.Reset();
		ClearedKeys.Reset();
	}
	/** Key was emptied on purpose ('!Key' or an empty array set): present, with no values. */
	bool IsCleared(FName Key) const { return ClearedKeys.Contains(Key); }
	/** Removes every value of Key and remembers that it is empty on purpose. */
	void Clear(FName Key);
	const TArray<FName>& GetClearedKeys() const { return ClearedKeys; }

	int32 Num() const { return Entries.Num(); }
	auto begin() { return Entries.begin(); }
	auto end() { return Entries.end(); }
	auto begin() const { return Entries.begin(); }
	auto end() const { return Entries.end(); }

	bool operator==(const FConfigSection& Other) const;

private:
	TArray<FConfigSectionEntry> Entries;
	TArray<FName> ClearedKeys;
};

struct FConfigFileSection
{
	FString Key;
	FConfigSection Value;
};

/** The sections of one ini (or the merge of its layers), in file order; section names ignore case. */
class CORE_API FConfigFile
{
public:
	FConfigSection* FindSection(const FString& SectionName);
	const FConfigSection* FindSection(const FString& SectionName) const;
	FConfigSection* Find(const FString& SectionName) { return FindSection(SectionName); }
	const FConfigSection* Find(const FString& SectionName) const { return FindSection(SectionName); }
	FConfigSection& FindOrAddSection(const FString& SectionName);
	bool RemoveSection(const FString& SectionName);
	void GetSectionNames(TArray<FString>& OutSectionNames) const;
	int32 Num() const { return Sections.Num(); }
	void Empty() { Sections.Reset(); }

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value) const;
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& Values) const;
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value);

	/** Replaces the content with the file's; false (content untouched) when it cannot be read. */
	bool Read(const FString& Filename);

	/**
	 * Applies ini text as one more layer: "Key=Value" replaces what earlier layers gave Key (repeats in the
	 * same text add values), "+Key" adds unless already present, ".Key" adds always, "-Key" removes that
	 * value, "!Key" clears. A key may be quoted as values are ("+\"+Odd;Key\"=1"). Bad lines, and section
	 * or key names the writer could not give back, are logged as "<file>(<line>): ..." and skipped;
	 * returns their count. Each value remembers FileHint and its line.
	 */
	int32 ProcessInputFileContents(const FString& Contents, const FString& FileHint);

	/**
	 * The content as ini text: every value as a plain "Key=Value" line. Keys and values that would read
	 * back differently (an operator or comment character first, '=', edge spaces, line breaks) are quoted.
	 */
	FString ToIniText() const;

	/** Whether a section name survives a write and read: one line of printable text without edge spaces. */
	static bool IsWritableSectionName(const FString& SectionName);

	/** Writes ToIniText() through the safe file save. */
	bool Write(const FString& Filename) const;

	auto begin() { return Sections.begin(); }
	auto end() { return Sections.end(); }
	auto begin() const { return Sections.begin(); }
	auto end() const { return Sections.end(); }

	FString Name;
	bool Dirty = false;

private:
	TArray<FConfigFileSection> Sections;
};

struct FConfigCacheEntry;

/** Every loaded ini, found by the names in GEngineIni etc. (or their base names "Engine", ...) or by file path. */
class CORE_API FConfigCacheIni
{
public:
	FConfigCacheIni();
	~FConfigCacheIni();
	FConfigCacheIni(const FConfigCacheIni&) = delete;
	FConfigCacheIni& operator=(const FConfigCacheIni&) = delete;

	/** Creates GConfig (or empties it) and loads Engine, Game, Input and GameUserSettings from the project folders. */
	static void InitializeConfigSystem();

	/**
	 * Loads ProjectConfigDir()/Default<Base>.ini, then GeneratedConfigDir()/Linux/<Base>.ini over it, into
	 * GConfig; OutFinalIniFilename becomes the saved layer's path, the name later calls use.
	 */
	static bool LoadGlobalIniFile(FString& OutFinalIniFilename, const TCHAR* BaseIniName);

	/**
	 * Reads ProjectConfigDir()/Default<Base>.ini and the saved layer over it into OutMerged, as
	 * LoadGlobalIniFile would, without GConfig: for readers that may come before the config system
	 * is up. False when neither file could be read.
	 */
	static bool ReadGlobalIniLayers(const TCHAR* BaseIniName, FConfigFile& OutMerged);

	/** The platform folder of the saved layer. */
	static const TCHAR* GetIniPlatformName() { return TEXT("Linux"); }

	/** A loaded ini by name or path; a not yet loaded .ini path that exists is loaded as a single file. */
	FConfigFile* Find(const FString& Filename);

	/** (Re)loads an ini by path as a single file, dropping unsaved changes to it; false when it cannot be read. */
	bool LoadFile(const FString& Filename);

	/** Forgets a file without writing it. */
	bool Remove(const FString& Filename);

	TArray<FString> GetFilenames() const;

	bool GetString(const TCHAR* Section, const TCHAR* Key, FString& Value, const FString& Filename);
	bool GetInt(const TCHAR* Section, const TCHAR* Key, int32& Value, const FString& Filename);
	bool GetInt64(const TCHAR* Section, const TCHAR* Key, int64& Value, const FString& Filename);
	bool GetFloat(const TCHAR* Section, const TCHAR* Key, float& Value, const FString& Filename);
	bool GetDouble(const TCHAR* Section, const TCHAR* Key, double& Value, const FString& Filename);
	/** True/False, Yes/No, On/Off, 1/0 in any case; other text is reported and leaves Value alone. */
	bool GetBool(const TCHAR* Section, const TCHAR* Key, bool& Value, const FString& Filename);
	/** Replaces OutValues with every value of Key; returns the count. */
	int32 GetArray(const TCHAR* Section, const TCHAR* Key, TArray<FString>& OutValues, const FString& Filename);
	/** True when Key was emptied on purpose ('!Key=ClearArray' or an empty array set), unlike a key never set. */
	bool IsArrayCleared(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	/** Replaces Result with the section's "Key=Value" lines; false when the section is missing. */
	bool GetSection(const TCHAR* Section, TArray<FString>& Result, const FString& Filename);
	/** Replaces Result with a copy of the section's entries (key, value, where it was read); false when missing. */
	bool GetSectionEntries(const TCHAR* Section, TArray<FConfigSectionEntry>& Result, const FString& Filename);
	/**
	 * Where value ValueIndex of Key was read ("<file>(<line>)", the Default layer's file for a Default
	 * value), for reports about it; the file's own name when the value was set in code or is missing.
	 */
	FString GetValueOrigin(const TCHAR* Section, const TCHAR* Key, const FString& Filename, int32 ValueIndex = 0);
	bool GetSectionNames(const FString& Filename, TArray<FString>& OutSectionNames);
	bool DoesSectionExist(const TCHAR* Section, const FString& Filename);

	/** Sets go to the merged view and to the saved layer that Flush writes; an unknown file name starts a new file. */
	void SetString(const TCHAR* Section, const TCHAR* Key, const TCHAR* Value, const FString& Filename);
	void SetInt(const TCHAR* Section, const TCHAR* Key, int32 Value, const FString& Filename);
	void SetInt64(const TCHAR* Section, const TCHAR* Key, int64 Value, const FString& Filename);
	void SetFloat(const TCHAR* Section, const TCHAR* Key, float Value, const FString& Filename);
	void SetDouble(const TCHAR* Section, const TCHAR* Key, double Value, const FString& Filename);
	void SetBool(const TCHAR* Section, const TCHAR* Key, bool Value, const FString& Filename);
	void SetArray(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, const FString& Filename);
	bool RemoveKey(const TCHAR* Section, const TCHAR* Key, const FString& Filename);
	bool EmptySection(const TCHAR* Section, const FString& Filename);

	/**
	 * Writes changed files: a layered file writes its saved layer (the keys whose merged values differ
	 * from the Default layer's), never the Default file; a single file is rewritten whole. An empty
	 * Filename flushes all. bRemoveFromCache forgets the flushed files afterwards.
	 */
	void Flush(bool bRemoveFromCache = false, const FString& Filename = FString());

	void Empty();

private:
	FConfigCacheEntry* FindEntry(const FString& Filename);
	FConfigCacheEntry* FindOrCreateEntry(const FString& Filename);
	FConfigCacheEntry* LoadLayered(const FString& BaseIniName, const FString& DefaultPath, const FString& SavedPath);
	bool FlushEntry(FConfigCacheEntry& Entry);
	void SetValues(const TCHAR* Section, const TCHAR* Key, const TArray<FString>& Values, bool bArray, const FString& Filename);

	mutable std::recursive_mutex Mutex;
	TArray<TUniquePtr<FConfigCacheEntry>> Entries;
};

extern CORE_API FConfigCacheIni* GConfig;
extern CORE_API FString GEngineIni;
extern CORE_API FString GGameIni;
extern CORE_API FString GInputIni;
extern CORE_API FString GGameUserSettingsIni;
extern CORE_API FString GScalabilityIni;
