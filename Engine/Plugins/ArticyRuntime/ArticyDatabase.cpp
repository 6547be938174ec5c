#include "ArticyDatabase.h"

#include "ArticyDatabaseSubsystem.h"
#include "Engine/Engine.h"
#include "Engine/World.h"

UArticyDatabase* UArticyDatabase::Get(const UObject* WorldContext)
{
	UWorld* World = GEngine ? GEngine->GetWorldFromContextObject(WorldContext, EGetWorldErrorMode::LogAndReturnNull) : nullptr;
	UArticyDatabaseSubsystem* Subsystem = UWorld::GetSubsystem<UArticyDatabaseSubsystem>(World);
	return Subsystem ? Subsystem->GetOrCreateDatabase() : nullptr;
}

UWorld* UArticyDatabase::GetWorld() const
{
	const UArticyDatabaseSubsystem* Subsystem = Cast<UArticyDatabaseSubsystem>(GetOuter());
	return Subsystem ? Subsystem->GetWorld() : nullptr;
}
