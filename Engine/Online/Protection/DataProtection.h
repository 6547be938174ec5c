#pragma once

// Secrets at rest (the account session token a save slot keeps): bytes sealed with a key only
// this user can read, so a copied save file or a plain-text config never shows them.

#include "CoreMinimal.h"
#include "Templates/SharedPointer.h"

class IDataProtection
{
public:
	virtual ~IDataProtection() = default;

	/** The sealed form of Plain; unset when sealing is impossible (no usable key). */
	virtual TOptional<TArray<uint8>> Protect(const TArray<uint8>& Plain) = 0;

	/** The plain bytes back; unset for data that was tampered with, sealed under another key or never sealed. */
	virtual TOptional<TArray<uint8>> Unprotect(const TArray<uint8>& Protected) = 0;

	/** Whether Data has this protection's sealed shape (it may still fail to unprotect). */
	virtual bool IsProtectedForm(const TArray<uint8>& Data) const = 0;

	/** The protection in force: the one a test installed, else the platform's own. */
	static IDataProtection& Get();

	/** Tests install another protection (null puts the platform's back). */
	static void SetOverride(TSharedPtr<IDataProtection> Protection);
};
