#pragma once

// The platform's protection: AES-256-GCM under a random key kept in a file of the saved-data
// folder that only this user may read. Sealed form: marker, version, 12-byte nonce, ciphertext,
// 16-byte tag; marker and version are authenticated too.

#include "Protection/DataProtection.h"

#include <mutex>

class FLinuxDataProtection : public IDataProtection
{
public:
	static constexpr int32 KeySize = 32;
	static constexpr int32 NonceSize = 12;
	static constexpr int32 TagSize = 16;
	static constexpr uint8 Version = 1;
	/** Bytes every sealed form starts with. */
	static constexpr uint8 Marker[4] = { 'C', 'S', 'P', 'D' };
	static constexpr int32 HeaderSize = int32(sizeof(Marker)) + 1;

	/** KeyFilePath empty: the per-user key file of the saved-data folder in force at each call. */
	explicit FLinuxDataProtection(FString InKeyFilePath = FString());

	TOptional<TArray<uint8>> Protect(const TArray<uint8>& Plain) override;
	TOptional<TArray<uint8>> Unprotect(const TArray<uint8>& Protected) override;
	bool IsProtectedForm(const TArray<uint8>& Data) const override;

	/** Where the key is kept for the current saved-data folder. */
	FString GetKeyFilePath() const;


private:
	// Reads (or, when allowed and missing, creates) the key; false with a logged reason otherwise.
	// Read at every call, so a key file changed or removed meanwhile is never used stale.
	bool LoadKey(bool bCreateIfMissing, uint8 (&OutKey)[KeySize]);

	FString FixedKeyFilePath;
	std::mutex Mutex;
};
