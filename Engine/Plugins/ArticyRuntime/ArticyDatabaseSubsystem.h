#pragma once

// UArticyDatabaseSubsystem: holds the story database of its world, so each map gets a fresh one
// and it goes away with the world.

#include "CoreTypes.h"
#include "Subsystems/WorldSubsystem.h"
#include "UObject/ObjectPtr.h"
#include "UObject/ObjectMacros.h"

#include "ArticyDatabaseSubsystem.generated.h"

class UArticyDatabase;

UCLASS()
class UArticyDatabaseSubsystem : public UWorldSubsystem
{
	GENERATED_BODY()

public:
	// The world's database; the first call makes it.
	UArticyDatabase* GetOrCreateDatabase();
	// Null until someone asked for the database.
	UArticyDatabase* GetDatabase() const { return Database; }

	void Deinitialize() override;

private:
	UPROPERTY()
	TObjectPtr<UArticyDatabase> Database;
};
