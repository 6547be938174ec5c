#pragma once

// UVRHandsManagerComponent: the player's two VR hands and the hand-held menus they open.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "InputCoreTypes.h"

#include "VRHandsManagerComponent.generated.h"

class AVRMotionController;

// ---- vrcontrol ----
// Which hand-held menu is open; the hands read it to decide which may press widgets.
UENUM(BlueprintType)
enum class EActiveUI : uint8
{
	AU_None = 0,
	AU_WeaponSwitcher = 1,
	AU_SideItemSwitcher = 2,
	AU_Intranet = 3,
	AU_PauseMenu = 4,
};
// ---- end vrcontrol ----

UCLASS(Blueprintable, ClassGroup = "Player", meta = (BlueprintSpawnableComponent))
class UVRHandsManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVRHandsManagerComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// ---- vrcontrol ----
	// The least the hands and the VR controller read of the manager.
	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<AVRMotionController> LeftMotionController;

	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<AVRMotionController> RightMotionController;

	// The hand that last took an action.
	UPROPERTY(BlueprintReadOnly, Category = "VR")
	TObjectPtr<AVRMotionController> CurrentActiveHand;

	// The active side while no hand is active.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	EControllerHand DefaultControllerHandSide = EControllerHand::Left;

	// The hands may pick interaction candidates.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	bool bEnableHandsInteraction = true;

	// The player's height, for the teleport head-room check.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float VRCurrentHeight = 0.0f;

	// Hit-damage scale of a weapon taken into a hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float WeaponDamageMultiplier = 1.0f;

	// Damage scale of a grenade taken into a hand.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VR")
	float GrenadeDamageMultiplier = 1.0f;

	bool bHandsRegistered = false;

	UFUNCTION(BlueprintCallable, Category = "VR")
	void SetCurrentActiveHand(AVRMotionController* Hand) { CurrentActiveHand = Hand; }

	UFUNCTION(BlueprintCallable, Category = "VR")
	void SetCurrentActiveUI(EActiveUI NewActiveUI) { CurrentActiveUI = NewActiveUI; }

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	EActiveUI GetCurrentActiveUI() const { return CurrentActiveUI; }

	// The right hand for the left hand, else the left hand.
	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "VR")
	AVRMotionController* GetOppositeHand(const AVRMotionController* CurrentMotionController) const;

private:
	EActiveUI CurrentActiveUI = EActiveUI::AU_None;
	// ---- end vrcontrol ----
};
