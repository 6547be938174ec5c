#pragma once

// UCorvaneDatabase: the story runtime's database typed for this story: its scripts are
// UCorvaneExpressoScripts and its global variables UCorvaneGlobalVariables. The runtime makes one
// per world (Config: [/Script/ArticyRuntime.ArticyDatabaseSubsystem] DatabaseClass).

#include "ArticyDatabase.h"
#include "CoreMinimal.h"
#include "Story/Variables/CorvaneGlobalVariables.h"
#include "UObject/ObjectMacros.h"

#include "CorvaneDatabase.generated.h"

class UArticyAlternativeGlobalVariables;

UCLASS(BlueprintType)
class UCorvaneDatabase : public UArticyDatabase
{
	GENERATED_BODY()

public:
	UCorvaneDatabase();

	// The database of WorldContext's world; none when the runtime has none or it is of another class.
	UFUNCTION(BlueprintCallable, BlueprintPure, meta = (WorldContext = "WorldContext"))
	static UCorvaneDatabase* Get(const UObject* WorldContext);

	// While a script runs, the global variables it works on; otherwise the world's running ones.
	// None when the runtime's are of another class.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneGlobalVariables* GetGVs() const override;

	// The world's runtime copy of the global variables made from Asset.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCorvaneGlobalVariables* GetRuntimeGVs(UArticyAlternativeGlobalVariables* Asset) const override;
};
