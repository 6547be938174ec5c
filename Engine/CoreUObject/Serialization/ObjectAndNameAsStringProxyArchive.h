#pragma once

// An archive over another one, as save-game code wraps its memory reader or writer. Names and
// object references already travel as text in every archive here (tagged properties write
// references as path names), so the proxy forwards the bytes; what it adds is the choice to load
// a referenced object that is not in memory yet (bLoadIfFindFails).

#include "CoreTypes.h"
#include "Serialization/Archive.h"

class COREUOBJECT_API FObjectAndNameAsStringProxyArchive : public FArchive
{
public:
	// Takes the inner archive's mode and flags; ArIsSaveGame and the rest may be set on the proxy after.
	FObjectAndNameAsStringProxyArchive(FArchive& InInnerArchive, bool bInLoadIfFindFails);
	// Hands an error met through the proxy back to the inner archive.
	~FObjectAndNameAsStringProxyArchive() override;

	FObjectAndNameAsStringProxyArchive(const FObjectAndNameAsStringProxyArchive&) = delete;
	FObjectAndNameAsStringProxyArchive& operator=(const FObjectAndNameAsStringProxyArchive&) = delete;

	void Serialize(void* Data, int64 Num) override;
	int64 Tell() override;
	int64 TotalSize() override;
	void Seek(int64 InPos) override;
	bool AtEnd() override;
	void Flush() override;
	bool Close() override;
	FString GetArchiveName() const override;

	FArchive& InnerArchive;
	// Loading: an object reference that is not in memory is loaded through the content loader.
	bool bLoadIfFindFails;
};
