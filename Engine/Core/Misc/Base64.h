#pragma once

// Base64 with the standard alphabet and '=' padding, for binary data carried in text.

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"

struct CORE_API FBase64
{
	static FString Encode(const uint8* Source, uint32 Length);
	static FString Encode(const TArray<uint8>& Source);
	/** Encodes the string's UTF-8 bytes. */
	static FString Encode(const FString& Source);

	/**
	 * Decodes padded Base64. A length that is not a multiple of four, a character outside the
	 * alphabet or padding anywhere but the end gives false and leaves Dest as it was.
	 */
	static bool Decode(const FString& Source, TArray<uint8>& Dest);
	/** As above; the decoded bytes become the string's UTF-8 text. */
	static bool Decode(const FString& Source, FString& Dest);

	/** Decoded size of a padded Base64 text of that many characters (before padding is removed). */
	static uint32 GetMaxDecodedDataSize(uint32 EncodedLength) { return EncodedLength / 4 * 3; }
	static uint32 GetEncodedDataSize(uint32 Length) { return (Length + 2) / 3 * 4; }
};
