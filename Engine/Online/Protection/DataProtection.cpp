/*
 * Chooses the protection in force: an installed override, otherwise one shared Linux instance
 * created on first use.
 */
#include "Protection/DataProtection.h"

#include "Protection/LinuxDataProtection.h"

#include <mutex>

namespace DataProtectionPrivate
{
	std::mutex OverrideMutex;
	TSharedPtr<IDataProtection> Override;
}

IDataProtection& IDataProtection::Get()
{
	{
		std::lock_guard Lock(DataProtectionPrivate::OverrideMutex);
		if (DataProtectionPrivate::Override.IsValid())
		{
			// The reference does not keep the override alive, so callers should not hold it across
			// SetOverride.
			return *DataProtectionPrivate::Override;
		}
	}
	static FLinuxDataProtection PlatformProtection;
	return PlatformProtection;
}

void IDataProtection::SetOverride(TSharedPtr<IDataProtection> Protection)
{
	std::lock_guard Lock(DataProtectionPrivate::OverrideMutex);
	DataProtectionPrivate::Override = MoveTemp(Protection);
}
