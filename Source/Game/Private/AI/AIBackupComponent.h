#pragma once

// UAIBackupComponent: lets an AI call for help; whoever answers (spawners, nearby squads) listens
// to OnBackupRequested.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/ScriptDelegates.h"

#include "AIBackupComponent.generated.h"

class AActor;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnBackupRequested, AActor*, Caller);

UCLASS(Blueprintable, ClassGroup = "AI", meta = (BlueprintSpawnableComponent))
class UAIBackupComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UAIBackupComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The owner calls for backup.
	UFUNCTION(BlueprintCallable, Category = "AI|Backup")
	void RequestBackup();

	UPROPERTY(BlueprintAssignable, Category = "AI|Backup")
	FOnBackupRequested OnBackupRequested;
};
