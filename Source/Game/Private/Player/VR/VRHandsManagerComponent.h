#pragma once

// UVRHandsManagerComponent: the player's two VR hands, which of them acts, which hand menu is
// open, the player's height and the damage scales of things held in a hand. The weapon code
// asks it to put weapons into, swap them between and take them out of the hands.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputCoreTypes.h"
#include "Player/VR/ActiveUI.h"
#include "Templates/SubclassOf.h"

#include "VRHandsManagerComponent.generated.h"

class AActor;
class AVRMotionController;
class AWeapon;
class USceneComponent;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnCurrentActiveUIChanged, EActiveUI, NewActiveUI);

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRHandsManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVRHandsManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Spawns the two hands on the VR origin, sets them up and registers them.
	UFUNCTION(BlueprintCallable, Category = "VR")
	void SpawnHands(USceneComponent* VrOriginComponent);

	UFUNCTION(BlueprintCallable, Category = "VR")
	void SetCurrentActiveHand(AVRMotionController* Hand);

	// Broadcasts only real changes.
	UFUNCTION(BlueprintCallable, Category = "VR")
	void SetCurrentActiveUI(EActiveUI NewActiveUI);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	EActiveUI GetCurrentActiveUI() const { return CurrentActiveUI; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	bool AnyItemInHands() const;

	// The right hand when empty, else the left when empty, else none.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	AVRMotionController* GetFreeHand() const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	AVRMotionController* GetHandHeldingItem(AActor* Item) const;

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	AVRMotionController* GetOppositeHand(const AVRMotionController* CurrentMotionController) const;

	// Destroys whatever the hands hold.
	UFUNCTION(BlueprintCallable, Category = "VR")
	void ClearWeaponsOnBothHands();

	// The hand always uses the weapon's own VR socket; SocketName is kept for the callers.
	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void SwitchWeaponInActiveHand(AWeapon* Weapon, FName SocketName);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void DetachWeaponFromHand(AWeapon* Weapon);

	UFUNCTION(BlueprintNativeEvent, BlueprintCallable, Category = "VR")
	void AttachWeaponToHand(AWeapon* Weapon, FName SocketName);

	bool AreHandsRegistered() const { return bHandsRegistered; }

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<AVRMotionController> LeftMotionController;

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<AVRMotionController> RightMotionController;

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<AVRMotionController> CurrentActiveHand;

	// The empty-hands weapon: never put into a hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TSubclassOf<AWeapon> NoWeaponClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	TSubclassOf<AVRMotionController> HandsClass;

	// The side that counts as active while no hand is.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	EControllerHand DefaultControllerHandSide = EControllerHand::Left;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	bool bEnableHandsInteraction = true;

	UPROPERTY(BlueprintAssignable, Category = "VR")
	FOnCurrentActiveUIChanged OnCurrentActiveUIChanged;

	// The player's height, for the teleport's head-room check.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float VRCurrentHeight = 0.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float WeaponDamageMultiplier = 1.0f;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float GrenadeDamageMultiplier = 1.0f;

	// Set once both hands are spawned and stored; hands placed another way (tests) set it too.
	bool bHandsRegistered = false;

private:
	// Puts Weapon into the active hand and shows its grip marker.
	void PutIntoActiveHand(AWeapon* Weapon);
	// The hand lets go of what it holds.
	static void LetGo(AVRMotionController* Hand);

	EActiveUI CurrentActiveUI = EActiveUI::AU_None;
};
