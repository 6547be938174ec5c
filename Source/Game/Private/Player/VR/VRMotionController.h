#pragma once

// AVRMotionController: one VR hand. It follows a tracked controller, holds one item and is owned
// by the player's hands manager, which spawns and registers both hands.

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "InputCoreTypes.h"

#include "VRMotionController.generated.h"

class AWeapon;
class USceneComponent;
class USkeletalMeshComponent;
class UVRHandsManagerComponent;

UCLASS(Blueprintable)
class AVRMotionController : public AActor
{
	GENERATED_BODY()

public:
	AVRMotionController(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Takes Weapon into this hand at the weapon's own VR socket.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void AttachWeapon(AWeapon* Weapon);

	// Called by the hands manager right after spawning: side, hand-mesh scale and the manager.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void OnSpawnedSetup(EControllerHand Side, FVector Scale, UVRHandsManagerComponent* Manager);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	EControllerHand GetHandSide() const { return HandSide; }

	// Something was taken into the hand / let go; the blueprint gives it its feel.
	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnLootAttach();

	UFUNCTION(BlueprintImplementableEvent, Category = "VR")
	void OnLootDetach();

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "VR")
	TObjectPtr<USceneComponent> MotionControllerOrigin;

	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category = "VR")
	TObjectPtr<USkeletalMeshComponent> HandMesh;

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<UVRHandsManagerComponent> HandsManager;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "VR")
	EControllerHand HandSide = EControllerHand::Left;

	UPROPERTY(BlueprintReadWrite, Category = "VR")
	TObjectPtr<AActor> HeldItem;
};
