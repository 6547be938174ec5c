/*
 * Seals byte arrays with AES-256-GCM under a key kept in a file of the current user. Protect and
 * Unprotect both take the lock, load the key afresh through LoadKey and wipe it on return. Only
 * Protect may create a missing key file. Sealed data is laid out as header (marker and version),
 * nonce, ciphertext, tag, and both directions must agree on that order. The header is not
 * encrypted but is covered by the tag, so changing it also makes opening fail.
 */
#include "Protection/LinuxDataProtection.h"

#include "HAL/FileManager.h"
#include "Misc/Paths.h"
#include "OnlineLogCategories.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace LinuxDataProtectionPrivate
{
	// Frees the cipher context on every return path. Creation can fail and leave null, so users
	// test Context first; EVP_CIPHER_CTX_free accepts null.
	struct FCipherContext
	{
		EVP_CIPHER_CTX* Context = EVP_CIPHER_CTX_new();
		~FCipherContext() { EVP_CIPHER_CTX_free(Context); }
	};

	// A key on the stack, wiped when it goes.
	struct FKeyBytes
	{
		uint8 Bytes[FLinuxDataProtection::KeySize] = {};
		~FKeyBytes() { OPENSSL_cleanse(Bytes, sizeof(Bytes)); }
	};

	// Reads exactly Count bytes unless the file ends first; the number read.
	SIZE_T ReadAll(int File, uint8* Out, SIZE_T Count)
	{
		SIZE_T Done = 0;
		while (Done < Count)
		{
			const ssize_t Got = read(File, Out + Done, Count - Done);
			if (Got < 0 && errno == EINTR)
			{
				continue;
			}
			// Zero means the file ended and a negative value is a real error; both leave a short
			// count, which the caller must check.
			if (Got <= 0)
			{
				break;
			}
			Done += SIZE_T(Got);
		}
		return Done;
	}

	// Loops because write may take only part of the data: if 20 of 32 bytes go out, the next turn
	// starts at offset 20 with 12 left. An interrupted call is simply repeated.
	bool WriteAll(int File, const uint8* Data, SIZE_T Count)
	{
		SIZE_T Done = 0;
		while (Done < Count)
		{
			const ssize_t Wrote = write(File, Data + Done, Count - Done);
			if (Wrote < 0 && errno == EINTR)
			{
				continue;
			}
			if (Wrote <= 0)
			{
				return false;
			}
			Done += SIZE_T(Wrote);
		}
		return true;
	}
}

FLinuxDataProtection::FLinuxDataProtection(FString InKeyFilePath)
	: FixedKeyFilePath(MoveTemp(InKeyFilePath))
{
}

FString FLinuxDataProtection::GetKeyFilePath() const
{
	if (!FixedKeyFilePath.IsEmpty())
	{
		return FixedKeyFilePath;
	}
	// The user id in the name gives each user sharing the saved directory a separate key file.
	return FPaths::Combine(FPaths::ProjectSavedDir(), FString::Printf(TEXT("DataProtection-%u.key"), unsigned(getuid())));
}

// Fills Key and returns true only if the file passes every check. A refused file is left in place,
// not replaced, because a new key could not open what the old one sealed.
bool FLinuxDataProtection::LoadKey(bool bCreateIfMissing, uint8 (&Key)[KeySize])
{
	using namespace LinuxDataProtectionPrivate;
	const FString Path = GetKeyFilePath();

	// O_NOFOLLOW makes the open fail if the last path component is a symbolic link, and O_CLOEXEC
	// keeps the descriptor out of programs this process executes.
	int File = open(*Path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
	if (File < 0 && errno == ENOENT && bCreateIfMissing)
	{
		IFileManager::Get().MakeDirectory(*FPaths::GetPath(Path), true);
		// O_EXCL: of two processes starting together only one writes a key; the other reads it.
		const int Created = open(*Path, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
		if (Created >= 0)
		{
			uint8 NewKey[KeySize];
			// fsync must succeed before the key counts as written; otherwise data could be sealed
			// under a key that a crash then loses.
			const bool bWritten = RAND_bytes(NewKey, KeySize) == 1 && WriteAll(Created, NewKey, KeySize) && fsync(Created) == 0;
			OPENSSL_cleanse(NewKey, sizeof(NewKey));
			close(Created);
			if (!bWritten)
			{
				// Removes the partial file, which would otherwise be refused for its size on each
				// later load.
				unlink(*Path);
				UE_LOG(LogOnline, Error, TEXT("Data protection: could not write a new key to %s"), *Path);
				return false;
			}
			UE_LOG(LogOnline, Log, TEXT("Data protection: created a new key file %s"), *Path);
		}
		else if (errno != EEXIST)
		{
			UE_LOG(LogOnline, Error, TEXT("Data protection: could not create the key file %s: %s"), *Path, std::strerror(errno));
			return false;
		}
		// The key is read back even when this process just wrote it, so new and existing files
		// pass the same checks.
		File = open(*Path, O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
	}
	if (File < 0)
	{
		// A missing file is normal when creation was not asked for, so that case is not logged.
		if (errno != ENOENT)
		{
			UE_LOG(LogOnline, Error, TEXT("Data protection: could not open the key file %s: %s"), *Path, std::strerror(errno));
		}
		return false;
	}

	struct stat Info;
	FString Refusal;
	// Checks the open descriptor, not the path, so the file examined is the one read below even if
	// the path is replaced meanwhile.
	if (fstat(File, &Info) != 0 || !S_ISREG(Info.st_mode))
	{
		Refusal = TEXT("it is not a regular file");
	}
	else if (Info.st_uid != getuid())
	{
		Refusal = TEXT("it belongs to another user");
	}
	else if ((Info.st_mode & (S_IRWXG | S_IRWXO)) != 0)
	{
		// Any group or other bit is enough to refuse: mode 640 has the group read bit and fails,
		// 600 passes.
		Refusal = FString::Printf(TEXT("its mode %03o lets other users at it (it must be 600)"), unsigned(Info.st_mode & 0777));
	}
	else if (Info.st_size != KeySize)
	{
		Refusal = FString::Printf(TEXT("it holds %lld bytes instead of %d"), static_cast<long long>(Info.st_size), KeySize);
	}
	if (Refusal.IsEmpty() && ReadAll(File, Key, KeySize) != SIZE_T(KeySize))
	{
		Refusal = TEXT("it could not be read whole");
	}
	close(File);
	if (!Refusal.IsEmpty())
	{
		// A failed read may have left part of the key in the caller's buffer.
		OPENSSL_cleanse(Key, sizeof(Key));
		UE_LOG(LogOnline, Error, TEXT("Data protection: refusing the key file %s: %s; nothing is protected until it is fixed or removed"), *Path, *Refusal);
		return false;
	}
	return true;
}

TOptional<TArray<uint8>> FLinuxDataProtection::Protect(const TArray<uint8>& Plain)
{
	using namespace LinuxDataProtectionPrivate;
	std::lock_guard Lock(Mutex);
	FKeyBytes Key;
	if (!LoadKey(true, Key.Bytes))
	{
		return TOptional<TArray<uint8>>();
	}
	TArray<uint8> Sealed;
	// The result is longer than Plain by a fixed overhead, since GCM does not pad. An empty Plain
	// still yields header, nonce and tag.
	Sealed.SetNumUninitialized(HeaderSize + NonceSize + Plain.Num() + TagSize);
	uint8* Header = Sealed.GetData();
	std::memcpy(Header, Marker, sizeof(Marker));
	Header[sizeof(Marker)] = Version;
	uint8* Nonce = Header + HeaderSize;
	uint8* Cipher = Nonce + NonceSize;
	uint8* Tag = Cipher + Plain.Num();

	FCipherContext Context;
	int Length = 0;
	// GCM's final step writes nothing, but the call still wants somewhere to write.
	uint8 Scratch[16];
	// Each step needs the one before: the nonce length is set before the nonce is given, the
	// header goes in with a null output as authenticated data before any plaintext, and the tag
	// exists only after the final call. The nonce is random per call because repeating one under
	// the same key breaks GCM.
	const bool bSealed = Context.Context != nullptr
		&& RAND_bytes(Nonce, NonceSize) == 1
		&& EVP_EncryptInit_ex(Context.Context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
		&& EVP_CIPHER_CTX_ctrl(Context.Context, EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
		&& EVP_EncryptInit_ex(Context.Context, nullptr, nullptr, Key.Bytes, Nonce) == 1
		&& EVP_EncryptUpdate(Context.Context, nullptr, &Length, Header, HeaderSize) == 1
		&& (Plain.Num() == 0 || EVP_EncryptUpdate(Context.Context, Cipher, &Length, Plain.GetData(), Plain.Num()) == 1)
		&& EVP_EncryptFinal_ex(Context.Context, Scratch, &Length) == 1
		&& EVP_CIPHER_CTX_ctrl(Context.Context, EVP_CTRL_GCM_GET_TAG, TagSize, Tag) == 1;
	if (!bSealed)
	{
		UE_LOG(LogOnline, Error, TEXT("Data protection: libcrypto could not seal the data"));
		return TOptional<TArray<uint8>>();
	}
	return TOptional<TArray<uint8>>(MoveTemp(Sealed));
}

bool FLinuxDataProtection::IsProtectedForm(const TArray<uint8>& Data) const
{
	// The length test comes first, so the marker and version reads stay inside Data. The minimum
	// equals a sealed empty array.
	return Data.Num() >= HeaderSize + NonceSize + TagSize
		&& std::memcmp(Data.GetData(), Marker, sizeof(Marker)) == 0
		&& Data[int32(sizeof(Marker))] == Version;
}

TOptional<TArray<uint8>> FLinuxDataProtection::Unprotect(const TArray<uint8>& Protected)
{
	using namespace LinuxDataProtectionPrivate;
	if (!IsProtectedForm(Protected))
	{
		return TOptional<TArray<uint8>>();
	}
	std::lock_guard Lock(Mutex);
	// Without a key nothing sealed here can be opened, so none is made for a read.
	FKeyBytes Key;
	if (!LoadKey(false, Key.Bytes))
	{
		return TOptional<TArray<uint8>>();
	}
	const uint8* Header = Protected.GetData();
	const uint8* Nonce = Header + HeaderSize;
	const uint8* Cipher = Nonce + NonceSize;
	// Cannot be negative, because IsProtectedForm has checked the minimum length. Data sealed from
	// 5 bytes gives 5 here.
	const int32 CipherSize = Protected.Num() - HeaderSize - NonceSize - TagSize;
	const uint8* Tag = Cipher + CipherSize;

	TArray<uint8> Plain;
	Plain.SetNumUninitialized(CipherSize);
	FCipherContext Context;
	int Length = 0;
	// GCM's final step writes nothing, but the call still wants somewhere to write.
	uint8 Scratch[16];
	// The control call takes a non-const pointer, so it gets a copy instead of the caller's const
	// data.
	uint8 TagCopy[TagSize];
	std::memcpy(TagCopy, Tag, TagSize);
	// Mirrors the order in Protect, but the expected tag is supplied before the final call, which
	// does the comparison. Until that call returns 1, the bytes in Plain are unverified.
	const bool bOpened = Context.Context != nullptr
		&& EVP_DecryptInit_ex(Context.Context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1
		&& EVP_CIPHER_CTX_ctrl(Context.Context, EVP_CTRL_GCM_SET_IVLEN, NonceSize, nullptr) == 1
		&& EVP_DecryptInit_ex(Context.Context, nullptr, nullptr, Key.Bytes, Nonce) == 1
		&& EVP_DecryptUpdate(Context.Context, nullptr, &Length, Header, HeaderSize) == 1
		&& (CipherSize == 0 || EVP_DecryptUpdate(Context.Context, Plain.GetData(), &Length, Cipher, CipherSize) == 1)
		&& EVP_CIPHER_CTX_ctrl(Context.Context, EVP_CTRL_GCM_SET_TAG, TagSize, TagCopy) == 1
		&& EVP_DecryptFinal_ex(Context.Context, Scratch, &Length) == 1;
	if (!bOpened)
	{
		// What was decrypted before the tag check failed must not leave this function.
		OPENSSL_cleanse(Plain.GetData(), SIZE_T(Plain.Num()));
		UE_LOG(LogOnline, Warning, TEXT("Data protection: sealed data failed its check (changed, or sealed under another key)"));
		return TOptional<TArray<uint8>>();
	}
	// Sealed empty data comes back as a set but empty array, which differs from the unset result
	// of a failure.
	return TOptional<TArray<uint8>>(MoveTemp(Plain));
}
