#include "ArticyDatabaseSubsystem.h"

#include "ArticyDatabase.h"
#include "Logging/LogMacros.h"

DEFINE_LOG_CATEGORY_STATIC(LogArticyRuntime, Log, All);

UArticyDatabase* UArticyDatabaseSubsystem::GetOrCreateDatabase()
{
	if (!Database)
	{
		Database = NewObject<UArticyDatabase>(this, TEXT("ArticyDatabase"));
		UE_LOG(LogArticyRuntime, Log, TEXT("Story database created for %s"), GetWorld() ? *GetWorld()->GetName() : TEXT("(no world)"));
	}
	return Database;
}

void UArticyDatabaseSubsystem::Deinitialize()
{
	Database = nullptr;
	Super::Deinitialize();
}
