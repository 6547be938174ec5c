#pragma once

// UDevSaveableComponent: a development-map component saved under its own record, counting the
// frames it has ticked.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Save/SaveLoadObjectInterface.h"

#include "DevSaveableComponent.generated.h"

UCLASS(ClassGroup = "Dev", meta = (BlueprintSpawnableComponent))
class UDevSaveableComponent : public UActorComponent, public ISaveLoadObjectInterface
{
	GENERATED_BODY()

public:
	UDevSaveableComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

	UPROPERTY(SaveGame, VisibleAnywhere, Category = "Save")
	int32 TicksCounted = 0;
	// A name the save carries as a string.
	UPROPERTY(SaveGame, EditAnywhere, Category = "Save")
	FString Label;
};
