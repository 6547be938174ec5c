#pragma once

// The VR hands tests' actors: a player stand-in carrying the VR origin, the hands manager and the
// widget components, and a weapon that counts how often its grip marker was shown and hidden.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "GameFramework/Actor.h"
#include "Player/VR/ActiveUI.h"
#include "Weapons/Weapon.h"

#include "VRHandsTestTypes.generated.h"

class USceneComponent;
class UVRFollowingWidgetComponent;
class UVRHandsManagerComponent;
class UVRInteractionWidgetComponent;
class UVRLoadingScreenInfo;

UCLASS()
class AVRHandsTestPlayer : public AActor
{
	GENERATED_BODY()

public:
	AVRHandsTestPlayer(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UPROPERTY()
	TObjectPtr<USceneComponent> Root;

	UPROPERTY()
	TObjectPtr<USceneComponent> VROrigin;

	UPROPERTY()
	TObjectPtr<UVRHandsManagerComponent> Hands;

	UPROPERTY()
	TObjectPtr<UVRFollowingWidgetComponent> Following;

	UPROPERTY()
	TObjectPtr<UVRInteractionWidgetComponent> Interaction;

	UPROPERTY()
	TObjectPtr<UVRLoadingScreenInfo> LoadingScreen;
};

UCLASS()
class AVRHandsTestWeapon : public AWeapon
{
	GENERATED_BODY()

public:
	void ShowGripIcon_Implementation() override { ++GripShown; }
	void HideGripIcon_Implementation() override { ++GripHidden; }

	int32 GripShown = 0;
	int32 GripHidden = 0;
};

// The empty-hands weapon of the tests.
UCLASS()
class AVRHandsTestNoWeapon : public AVRHandsTestWeapon
{
	GENERATED_BODY()
};

UCLASS()
class UVRHandsTestListener : public UObject
{
	GENERATED_BODY()

public:
	UFUNCTION()
	void OnActiveUI(EActiveUI NewActiveUI) { ActiveUIs.Add(NewActiveUI); }
	UFUNCTION()
	void OnShow() { Log.Add(TEXT("Show")); }
	UFUNCTION()
	void OnHide() { Log.Add(TEXT("Hide")); }

	TArray<EActiveUI> ActiveUIs;
	TArray<FString> Log;
};

// A menu with nothing in it.
UCLASS()
class UVRHandsTestMenu : public UUserWidget
{
	GENERATED_BODY()
};
