/*
 * Wraps a libcrypto digest context that is fed piece by piece and read once. bFinished closes the
 * hash both after Final and after a failed start, and from then on Update does nothing and Final
 * returns an empty array. The one-shot helpers each run a fresh hash, so a failure reaches their
 * callers as an empty array or empty hex text.
 */
#include "Hash/SHA256.h"

#include "OnlineLogCategories.h"

#include <openssl/evp.h>

FSHA256::FSHA256()
	: Context(EVP_MD_CTX_new())
{
	if (Context == nullptr || EVP_DigestInit_ex(Context, EVP_sha256(), nullptr) != 1)
	{
		UE_LOG(LogOnline, Error, TEXT("SHA-256: libcrypto could not start a digest"));
		bFinished = true;
	}
}

FSHA256::~FSHA256()
{
	EVP_MD_CTX_free(Context);
}

void FSHA256::Update(const uint8* Data, SIZE_T Length)
{
	// An empty piece leaves the digest unchanged, so its pointer is never passed on.
	if (!bFinished && Length > 0)
	{
		EVP_DigestUpdate(Context, Data, Length);
	}
}

void FSHA256::Update(const FString& Text)
{
	const std::string_view Bytes = Text.View();
	Update(reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size());
}

TArray<uint8> FSHA256::Final()
{
	TArray<uint8> Digest;
	if (bFinished)
	{
		return Digest;
	}
	// Set before finishing, so a failed attempt is not repeated on the same context.
	bFinished = true;
	uint8 Bytes[EVP_MAX_MD_SIZE];
	unsigned int Length = 0;
	if (EVP_DigestFinal_ex(Context, Bytes, &Length) != 1 || Length != unsigned(DigestSize))
	{
		UE_LOG(LogOnline, Error, TEXT("SHA-256: libcrypto could not finish a digest"));
		return Digest;
	}
	Digest.Append(Bytes, DigestSize);
	return Digest;
}

TArray<uint8> FSHA256::HashBytes(const uint8* Data, SIZE_T Length)
{
	FSHA256 Hash;
	Hash.Update(Data, Length);
	return Hash.Final();
}

TArray<uint8> FSHA256::HashString(const FString& Text)
{
	FSHA256 Hash;
	Hash.Update(Text);
	return Hash.Final();
}

FString FSHA256::HashBytesToHex(const uint8* Data, SIZE_T Length)
{
	return DigestToHex(HashBytes(Data, Length));
}

FString FSHA256::HashStringToHex(const FString& Text)
{
	return DigestToHex(HashString(Text));
}

FString FSHA256::DigestToHex(const TArray<uint8>& Digest)
{
	static constexpr char Digits[] = "0123456789abcdef";
	std::string Hex;
	Hex.reserve(SIZE_T(Digest.Num()) * 2);
	for (const uint8 Byte : Digest)
	{
		// High half first: 0x3F becomes "3f".
		Hex += Digits[Byte >> 4];
		Hex += Digits[Byte & 15];
	}
	return FString(std::move(Hex));
}
