#pragma once

// SHA-256 over bytes and text (libcrypto), for ids that must not reveal what they were made from.

#include "CoreMinimal.h"

struct evp_md_ctx_st;

class FSHA256
{
public:
	static constexpr int32 DigestSize = 32;

	FSHA256();
	~FSHA256();
	FSHA256(const FSHA256&) = delete;
	FSHA256& operator=(const FSHA256&) = delete;

	/** Feeds more bytes; text goes in as its UTF-8 bytes. Ignored after Final. */
	void Update(const uint8* Data, SIZE_T Length);
	void Update(const FString& Text);

	/** The digest of everything fed so far; the hash takes no more input afterwards. */
	TArray<uint8> Final();

	/** One-shot digests. */
	static TArray<uint8> HashBytes(const uint8* Data, SIZE_T Length);
	static TArray<uint8> HashString(const FString& Text);

	/** The digest as 64 lower-case hex digits, first byte first. */
	static FString HashBytesToHex(const uint8* Data, SIZE_T Length);
	static FString HashStringToHex(const FString& Text);
	static FString DigestToHex(const TArray<uint8>& Digest);

private:
	evp_md_ctx_st* Context = nullptr;
	bool bFinished = false;
};
