#pragma once

// ABaseCharacter: base of the game's humanoid characters: every one has a gameplay identity, an
// activation component and an icon on the map, and is possessed by its AI when placed or spawned.

#include "CoreMinimal.h"
#include "GameFramework/Character.h"

#include "BaseCharacter.generated.h"

class UGameplayActivationComponent;
class UGameplayComponent;
class UObjectOnMapComponent;
class USkeletalMeshComponent;

UCLASS(Blueprintable)
class ABaseCharacter : public ACharacter
{
	GENERATED_BODY()

public:
	ABaseCharacter(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The main skeletal mesh; the pawn library's main-mesh lookup asks this.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Character")
	virtual USkeletalMeshComponent* GetCharacterMesh() const;

	// Where a throw starts: the eyes view point, the movement's velocity, and a speed of 0.
	UFUNCTION(BlueprintCallable, Category = "Character")
	virtual void GetThrowStartParameters(FVector& OutLocation, FRotator& OutRotation, FVector& OutVelocity, int32& OutSpeed) const;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character")
	TObjectPtr<UGameplayComponent> GameplayComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character")
	TObjectPtr<UGameplayActivationComponent> GameplayActivationComponent;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "Character")
	TObjectPtr<UObjectOnMapComponent> CharacterOnMapComponent;
};
