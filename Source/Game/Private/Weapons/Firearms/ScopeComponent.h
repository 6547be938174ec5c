#pragma once

// UScopeComponent: turns an optics weapon's aim into a scope view. Past a share of the aim blend
// the weapon and the player's arms hide, the HUD shows the scope widget, the scope post-process
// fades in and (optionally) the detective outlines light up; back at or below it, all of it is
// undone. While the weapon is in the player's hand, the HUD holds its scope widget and the
// targeting widget marks within its scope circle. The player's sprint is ignored while it aims.

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "Player/LightweightPostProcessData.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtrTemplates.h"

#include "ScopeComponent.generated.h"

class AFPPCharacter;
class AWeapon;
class UFPPHudWidget;
class ULightweightPostProcess;
class UUserWidget;

DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FOnScopeActivated, bool, bActivated);

UCLASS(ClassGroup = "Weapons", meta = (BlueprintSpawnableComponent))
class UScopeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UScopeComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The detective outlines come on in the scope view.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scope")
	bool bActivateOutlines = true;

	// The scope view with outlines is on (the player character's IsInScopeMode reads it).
	UPROPERTY(BlueprintReadWrite, Category = "Scope")
	bool bIsInScopeMode = false;

	UPROPERTY(BlueprintAssignable, Category = "Scope")
	FOnScopeActivated OnScopeActivated;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scope")
	FLightweightPostProcessData PostProcessScopeData;

	// Placed in the HUD for this weapon's scope.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scope")
	TSubclassOf<UUserWidget> ScopeWidget;

	// Above this share of the aim blend the scope view is on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "Scope")
	float ScopeAimProgressThreshold = 0.8f;

	// The weapon came into Holder's hand (bEquipped) or left it.
	UFUNCTION(BlueprintCallable, Category = "Scope")
	void OnWeaponEquipped(AActor* Holder, bool bEquipped);

	UFUNCTION(BlueprintCallable, BlueprintPure, Category = "Scope")
	ULightweightPostProcess* GetPostProcessScope() const { return ScopePostProcess; }

	bool IsInScopeView() const { return bInScopeView; }

	void InitializeComponent() override;
	void UninitializeComponent() override;
	void TickComponent(float DeltaTime, ELevelTick TickType, FActorComponentTickFunction* ThisTickFunction) override;

private:
	void EnterScopeView();
	void LeaveScopeView();
	// The weapon's and the first-person arms' visibility, with their children.
	void SetMeshesVisible(bool bVisible);

	bool bWeaponEquipped = false;
	bool bInScopeView = false;
	bool bCanEnterScopeView = true;
	TWeakObjectPtr<AFPPCharacter> ScopeOwnerCharacter;
	TWeakObjectPtr<UFPPHudWidget> ScopeHUDWidget;
	TWeakObjectPtr<AWeapon> ScopeWeapon;
	UPROPERTY(Transient)
	TObjectPtr<ULightweightPostProcess> ScopePostProcess;
};
