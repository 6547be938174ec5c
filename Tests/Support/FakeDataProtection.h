// A deterministic stand-in for the platform's data protection: the sealed form is a marker
// followed by the bytes with every bit flipped, so tests can recognise and predict it.
#pragma once

#include "Protection/DataProtection.h"

#include <cstring>

class FFakeDataProtection : public IDataProtection
{
public:
	static constexpr const char* Marker = "FAKE-PROTECTED:";

	TOptional<TArray<uint8>> Protect(const TArray<uint8>& Plain) override
	{
		if (bFail)
		{
			return TOptional<TArray<uint8>>();
		}
		TArray<uint8> Sealed(reinterpret_cast<const uint8*>(Marker), int32(std::strlen(Marker)));
		for (const uint8 Byte : Plain)
		{
			Sealed.Add(uint8(~Byte));
		}
		return TOptional<TArray<uint8>>(MoveTemp(Sealed));
	}

	TOptional<TArray<uint8>> Unprotect(const TArray<uint8>& Protected) override
	{
		if (bFail || !IsProtectedForm(Protected))
		{
			return TOptional<TArray<uint8>>();
		}
		TArray<uint8> Plain;
		for (int32 Index = int32(std::strlen(Marker)); Index < Protected.Num(); ++Index)
		{
			Plain.Add(uint8(~Protected[Index]));
		}
		return TOptional<TArray<uint8>>(MoveTemp(Plain));
	}

	bool IsProtectedForm(const TArray<uint8>& Data) const override
	{
		const int32 Length = int32(std::strlen(Marker));
		return Data.Num() >= Length && std::memcmp(Data.GetData(), Marker, SIZE_T(Length)) == 0;
	}

	// Every call fails, as on a machine whose key store is unusable.
	bool bFail = false;
};

// The fake in force for the length of a scope.
class FScopedFakeDataProtection
{
public:
	FScopedFakeDataProtection() : Fake(MakeShared<FFakeDataProtection>()) { IDataProtection::SetOverride(Fake); }
	~FScopedFakeDataProtection() { IDataProtection::SetOverride(nullptr); }
	FScopedFakeDataProtection(const FScopedFakeDataProtection&) = delete;
	FScopedFakeDataProtection& operator=(const FScopedFakeDataProtection&) = delete;

	FFakeDataProtection& Get() const { return *Fake; }

private:
	TSharedPtr<FFakeDataProtection> Fake;
};
