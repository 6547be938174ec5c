/*
 * Checks sealing and opening of bytes against real key files on disk. The fixture points the
 * saved-data folder at a temporary one, and the tests seal with Protect, then change the sealed
 * bytes or the key file before calling Unprotect. Failure shows as an unset optional, and where
 * the reason matters the captured log is checked too. The last test works without the fixture: it
 * swaps the process-wide protection object for a fake and checks that the real one returns.
 */
#include "FakeDataProtection.h"
#include "HAL/FileManager.h"
#include "Logging/ScopedLogCapture.h"
#include "Protection/LinuxDataProtection.h"
#include "ScopedSavedDirOverride.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace DataProtectionTests
{
	// Leaves out the terminating zero, so "" gives an empty array.
	TArray<uint8> Bytes(const char* Text)
	{
		return TArray<uint8>(reinterpret_cast<const uint8*>(Text), int32(std::strlen(Text)));
	}

	// A fresh saved-data folder per test, so each starts without a key file.
	class DataProtectionTest : public ::testing::Test
	{
	protected:
		DataProtectionTest()
			: Folder(MakeFolder())
			, SavedDir(Folder)
		{
		}
		// Runs before the members are destroyed, so the folder is deleted while the saved-data
		// override still points at it.
		~DataProtectionTest() override { IFileManager::Get().DeleteDirectory(*Folder, false, true); }

		static FString MakeFolder()
		{
			// mkdtemp writes the generated name over the X characters, so this must be a writable
			// array and not a pointer to a literal.
			char Template[] = "/tmp/cs-protection-test-XXXXXX";
			const char* Created = mkdtemp(Template);
			return FString(Created != nullptr ? Created : "/tmp/cs-protection-test-fallback") + TEXT("/");
		}

		// Puts a key file with a chosen size and mode in place, replacing what is there. A failed
		// ASSERT in here leaves only this helper; the calling test goes on.
		void WriteKeyFile(const FString& Path, int32 Size, mode_t Mode) const
		{
			// O_EXCL below refuses an existing file, so the old one has to go first.
			unlink(*Path);
			const int File = open(*Path, O_WRONLY | O_CREAT | O_EXCL, 0600);
			ASSERT_GE(File, 0);
			TArray<uint8> Key;
			Key.Init(0x42, Size);
			ASSERT_EQ(write(File, Key.GetData(), SIZE_T(Size)), ssize_t(Size));
			close(File);
			// The mode given to open is reduced by the process umask, so the exact bits, such as
			// 0640, are set afterwards.
			ASSERT_EQ(chmod(*Path, Mode), 0);
		}

		// The declaration order matters: SavedDir is built from Folder, and Protection comes after
		// the override is in place.
		FString Folder;
		FScopedSavedDirOverride SavedDir;
		FLinuxDataProtection Protection;
	};
}
using namespace DataProtectionTests;

TEST_F(DataProtectionTest, RoundTripsAndNeverRepeatsASealedForm)
{
	for (const char* Text : { "", "t", "session-token-0123456789abcdef", "a somewhat longer secret that spans several cipher blocks of sixteen bytes" })
	{
		SCOPED_TRACE(Text);
		const TArray<uint8> Plain = Bytes(Text);
		const TOptional<TArray<uint8>> First = Protection.Protect(Plain);
		const TOptional<TArray<uint8>> Second = Protection.Protect(Plain);
		ASSERT_TRUE(First.IsSet());
		ASSERT_TRUE(Second.IsSet());
		// A fresh nonce per call: the same secret never seals the same way twice.
		EXPECT_NE(First.GetValue(), Second.GetValue());
		// The sealed form is header, nonce, ciphertext and tag, with no padding: sealing "t" adds
		// exactly one byte to the size for an empty secret.
		EXPECT_EQ(First.GetValue().Num(), FLinuxDataProtection::HeaderSize + FLinuxDataProtection::NonceSize + Plain.Num() + FLinuxDataProtection::TagSize);
		EXPECT_TRUE(Protection.IsProtectedForm(First.GetValue()));
		EXPECT_FALSE(Protection.IsProtectedForm(Plain));

		const TOptional<TArray<uint8>> Opened = Protection.Unprotect(First.GetValue());
		ASSERT_TRUE(Opened.IsSet());
		EXPECT_EQ(Opened.GetValue(), Plain);
		EXPECT_EQ(Protection.Unprotect(Second.GetValue()).GetValue(), Plain);
	}
}

TEST_F(DataProtectionTest, KeyFileIsCreatedOnceForThisUserOnly)
{
	const FString KeyPath = Protection.GetKeyFilePath();
	EXPECT_TRUE(KeyPath.StartsWith(Folder));
	struct stat Info;
	// Asking for the path must not create the file; only the first Protect does.
	ASSERT_NE(stat(*KeyPath, &Info), 0);

	ASSERT_TRUE(Protection.Protect(Bytes("x")).IsSet());
	ASSERT_EQ(stat(*KeyPath, &Info), 0);
	EXPECT_TRUE(S_ISREG(Info.st_mode));
	EXPECT_EQ(Info.st_mode & 0777, 0600u);
	EXPECT_EQ(Info.st_size, FLinuxDataProtection::KeySize);
	EXPECT_EQ(Info.st_uid, getuid());
	// The inode number identifies the file itself, so finding it unchanged at the end shows the
	// key was reused and not written anew.
	const ino_t FirstKey = Info.st_ino;

	// Later calls, and another protection object on the same folder, reuse it.
	ASSERT_TRUE(Protection.Protect(Bytes("again")).IsSet());
	FLinuxDataProtection Other;
	const TOptional<TArray<uint8>> Sealed = Other.Protect(Bytes("shared"));
	ASSERT_TRUE(Sealed.IsSet());
	EXPECT_EQ(Protection.Unprotect(Sealed.GetValue()).GetValue(), Bytes("shared"));
	ASSERT_EQ(stat(*KeyPath, &Info), 0);
	EXPECT_EQ(Info.st_ino, FirstKey);
}

TEST_F(DataProtectionTest, NothingOpensWithoutAKeyFile)
{
	// Seals with a key at an explicit path, so the data is well formed and only the key in the
	// saved folder is missing.
	FLinuxDataProtection Elsewhere(FPaths::Combine(Folder, TEXT("other.key")));
	const TOptional<TArray<uint8>> Sealed = Elsewhere.Protect(Bytes("secret"));
	ASSERT_TRUE(Sealed.IsSet());
	// The saved folder's key file does not exist yet, and reading makes none.
	EXPECT_FALSE(Protection.Unprotect(Sealed.GetValue()).IsSet());
	struct stat Info;
	EXPECT_NE(stat(*Protection.GetKeyFilePath(), &Info), 0);
}

TEST_F(DataProtectionTest, TamperedDataNeverOpens)
{
	const TArray<uint8> Plain = Bytes("session-token");
	const TArray<uint8> Sealed = Protection.Protect(Plain).GetValue();
	// One flipped bit anywhere: marker, version, nonce, ciphertext, tag.
	for (int32 Index = 0; Index < Sealed.Num(); ++Index)
	{
		SCOPED_TRACE(Index);
		TArray<uint8> Changed = Sealed;
		// Each round flips the lowest bit of one byte in a fresh copy, so every position is tested
		// alone.
		Changed[Index] ^= 0x01;
		EXPECT_FALSE(Protection.Unprotect(Changed).IsSet());
	}
	// Cut short, lengthened, or too short to hold even a tag.
	TArray<uint8> Short = Sealed;
	Short.SetNum(Sealed.Num() - 1);
	EXPECT_FALSE(Protection.Unprotect(Short).IsSet());
	TArray<uint8> Long = Sealed;
	Long.Add(0);
	EXPECT_FALSE(Protection.Unprotect(Long).IsSet());
	// Has the full header but only three bytes after it, so it must be turned down by its length.
	TArray<uint8> Stub(Sealed.GetData(), FLinuxDataProtection::HeaderSize + 3);
	EXPECT_FALSE(Protection.IsProtectedForm(Stub));
	EXPECT_FALSE(Protection.Unprotect(Stub).IsSet());
	EXPECT_FALSE(Protection.Unprotect(Plain).IsSet());
	// The untouched original still opens, so the refusals above came from the changes and left
	// nothing behind.
	EXPECT_EQ(Protection.Unprotect(Sealed).GetValue(), Plain);
}

TEST_F(DataProtectionTest, DataSealedUnderAnotherKeyFails)
{
	const TArray<uint8> Sealed = Protection.Protect(Bytes("mine")).GetValue();
	// Another machine's (or another user's) key: same shape, different bytes.
	WriteKeyFile(Protection.GetKeyFilePath(), FLinuxDataProtection::KeySize, 0600);
	FScopedLogCapture Log;
	// The same object sealed this data a moment ago, so failing now shows that it reads the key
	// file again and does not keep the first key.
	EXPECT_FALSE(Protection.Unprotect(Sealed).IsSet());
	EXPECT_TRUE(Log.Contains(ELogVerbosity::Warning, TEXT("failed its check")));
	// What the new key seals it opens.
	const TArray<uint8> Resealed = Protection.Protect(Bytes("mine")).GetValue();
	EXPECT_EQ(Protection.Unprotect(Resealed).GetValue(), Bytes("mine"));
}

TEST_F(DataProtectionTest, UnsafeKeyFilesAreRefusedWithAReason)
{
	struct FCase
	{
		const char* Name;
		int32 Size;
		mode_t Mode;
		// Text the log must contain. Modes are reported in octal and sizes in bytes; a key is 32
		// bytes, so one less gives "31 bytes".
		const TCHAR* Reason;
	};
	const FCase Cases[] = {
		{ "group may read", FLinuxDataProtection::KeySize, 0640, TEXT("mode 640") },
		{ "others may read", FLinuxDataProtection::KeySize, 0604, TEXT("mode 604") },
		{ "too short", FLinuxDataProtection::KeySize - 1, 0600, TEXT("31 bytes") },
		{ "too long", FLinuxDataProtection::KeySize + 1, 0600, TEXT("33 bytes") },
		{ "empty", 0, 0600, TEXT("0 bytes") },
	};
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		const FString KeyPath = Protection.GetKeyFilePath();
		WriteKeyFile(KeyPath, Case.Size, Case.Mode);
		// A new capture for each case, so a message from an earlier one cannot satisfy the checks.
		FScopedLogCapture Log;
		EXPECT_FALSE(Protection.Protect(Bytes("secret")).IsSet());
		EXPECT_TRUE(Log.Contains(ELogVerbosity::Error, TEXT("refusing the key file")));
		EXPECT_TRUE(Log.Contains(Case.Reason));
		// The refused file is left for the user to look at, not replaced.
		struct stat Info;
		ASSERT_EQ(stat(*KeyPath, &Info), 0);
		EXPECT_EQ(Info.st_size, Case.Size);
	}
	// A link in place of the key is refused too: it could point anywhere.
	const FString KeyPath = Protection.GetKeyFilePath();
	const FString Target = FPaths::Combine(Folder, TEXT("target.key"));
	// The target has the right size and mode, so being a link is the only reason left to refuse
	// it.
	WriteKeyFile(Target, FLinuxDataProtection::KeySize, 0600);
	// symlink fails if the path exists, and the last case above left its file there.
	unlink(*KeyPath);
	ASSERT_EQ(symlink(*Target, *KeyPath), 0);
	EXPECT_FALSE(Protection.Protect(Bytes("secret")).IsSet());
}

TEST(DataProtection, TestsCanInstallADeterministicFake)
{
	{
		FScopedFakeDataProtection Fake;
		IDataProtection& Protection = IDataProtection::Get();
		EXPECT_EQ(&Protection, &Fake.Get());
		const TArray<uint8> Sealed = Protection.Protect(Bytes("ab")).GetValue();
		TArray<uint8> Expected = Bytes(FFakeDataProtection::Marker);
		// The fake writes its marker and then each byte inverted: 'a' is 0x61 and becomes 0x9E.
		// The casts are needed because ~ gives an int.
		Expected.Append({ uint8(~'a'), uint8(~'b') });
		EXPECT_EQ(Sealed, Expected);
		EXPECT_EQ(Protection.Unprotect(Sealed).GetValue(), Bytes("ab"));
		Fake.Get().bFail = true;
		EXPECT_FALSE(Protection.Protect(Bytes("ab")).IsSet());
	}
	// Leaving the block destroys the scoped fake, and Get must then return the Linux
	// implementation again; the cast gives null for any other type.
	EXPECT_NE(dynamic_cast<FLinuxDataProtection*>(&IDataProtection::Get()), nullptr);
}
