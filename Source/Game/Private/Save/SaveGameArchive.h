#pragma once

// FSaveGameArchive: the archive save data is written and read through. It writes only SaveGame
// properties and gives object references the save's own encoding: an int32 kind, then for kind 1
// the object's full path name, for kind 0 the class name, the class package, an int64 length and
// the object's data. Classes and 2D textures always go by path; saveable objects inline with
// their tagged SaveGame properties; any other object (and null) inline with just its path name.
// References inside an object's data take the same encoding (the archive is the tagged
// serialiser's reference handler), so a saveable part of a saved object travels inside it and
// loads into the part its owner has now, whatever that part's path is in the new map.
//
// It also reads and steps over the save data's header and records, checking every stored length
// against the bytes left, so damaged data is found before anything is applied.

#include "CoreMinimal.h"
#include "Serialization/ObjectAndNameAsStringProxyArchive.h"
#include "Serialization/ObjectReferenceHandler.h"

class UObject;

// The save data's leading fields.
struct FSaveDataHeader
{
	int32 Version = 0;
	FString ProjectVersion;
	int32 CarriedValue = 0;
};

// One record's fields before its data; DataStart is where the data begins in the stream.
struct FSaveRecordHeader
{
	FString Id;
	FString ClassName;
	int64 DataLength = 0;
	int32 RecordVersion = 0;
	int64 DataStart = 0;
};

class FSaveGameArchive : public FObjectAndNameAsStringProxyArchive, private FObjectReferenceHandler
{
public:
	// Context is the object loaded saveable actors are spawned beside (its world) and other new
	// objects are created in.
	FSaveGameArchive(FArchive& InInnerArchive, UObject* InContextObject);

	// Version of the newest save data; records written now carry it too.
	static constexpr int32 CurrentVersion = 10;
	// Archive versions the engine's property serialisation is read with.
	static constexpr int32 EngineFileVersion = 522;
	static constexpr int32 EngineObjectVersion = 1012;
	static constexpr int32 EngineObjectVersionForVersion9 = 1009;

	// Picks the engine versions for data of the given save or record version.
	void SetEngineVersions(int32 DataVersion);
	int32 GetEngineFileVersion() const { return FileVersion; }
	int32 GetEngineObjectVersion() const { return ObjectVersion; }

	// Writes or reads Object in the object encoding. Reading into a live object loads its data into
	// it (with the load hooks when it is saveable); reading into null finds, creates or spawns it.
	void SerializeObject(UObject*& Object);

	// Header and record fields, either way. A record has a RecordVersion only when the data's
	// Version is above 9; otherwise it takes the data's Version.
	void SerializeHeader(FSaveDataHeader& Header);
	bool ReadRecordHeader(int32 DataVersion, FSaveRecordHeader& OutRecord);

	// Steps over one encoded object that must end by End, entering the data of saveable objects to
	// check the objects inside it too. False, with the reason, when a length runs past what holds
	// it or a kind is unknown.
	static bool SkipObject(FArchive& Ar, int64 End, FString& OutReason);

	// Checks the whole save data: header, then every record's lengths and its object against the
	// bytes left.
	static bool Validate(const TArray<uint8>& Bytes, FString& OutReason);

	UObject* GetContextObject() const { return ContextObject; }

	// Saveable objects this archive has written inside another object's data, in order.
	const TArray<const UObject*>& GetObjectsWrittenInline() const { return WrittenInline; }
	// Whether this archive has loaded data into Object already, inside a record or as one.
	bool HasLoaded(const UObject* Object) const { return LoadedObjects.Contains(Object); }

	// While an inline object's data is read, the data ends with that object.
	int64 TotalSize() override;

	// Objects stored inside objects nest no deeper than this; a deeper reference goes by path.
	static constexpr int32 MaxInlineDepth = 32;

private:
	// The tagged serialiser's calls for references inside object data.
	void SaveReference(FArchive& Ar, UObject* Object) override;
	bool LoadReference(FArchive& Ar, UObject*& InOutObject, int64 Limit) override;
	bool SkipReference(FArchive& Ar, int64 Limit) override;

	void WriteObject(FArchive& Out, UObject* Object);
	// bNested: a reference inside object data, which takes the saved object (or null) rather than
	// only filling the one it is given.
	bool ReadObject(FArchive& In, UObject*& Object, int64 Limit, bool bNested);
	// Reads an object's tagged data into Object between the load hooks.
	void LoadObjectData(FArchive& In, UObject* Object, int64 DataEnd);
	UObject* CreateObjectOfClass(UClass* Class);
	// The object a saved path names; when it names nothing now, an object's own part that the
	// reference holds stays (parts are renamed with their owner in a new map).
	UObject* ResolvePath(const FString& Path, UObject* Current) const;

	FObjectReferenceHandler::FScope HandlerBinding;
	UObject* ContextObject = nullptr;
	// Objects whose data is being written or read, outermost first.
	TArray<const UObject*> SavingObjects;
	TArray<UObject*> LoadingObjects;
	TArray<const UObject*> WrittenInline;
	TSet<const UObject*> LoadedObjects;
	int64 ReadEnd = -1;
	int32 FileVersion = EngineFileVersion;
	int32 ObjectVersion = EngineObjectVersion;
};
