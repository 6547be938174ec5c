#pragma once

// UHitEffectWidget: the HUD's blood on the screen. One of its splat images flashes up per hit and
// fades out while the player bleeds, and the display stays on while the player is near death; a
// separate splatter image follows a value the player character gives it.

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "Characters/Components/Health/HealthTypes.h"

#include "HitEffectWidget.generated.h"

class UFPPHealthComponent;
class UImage;

UCLASS(Blueprintable)
class UHitEffectWidget : public UUserWidget
{
	GENERATED_BODY()

public:
	UHitEffectWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The splat images; the content fills them.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	TArray<TObjectPtr<UImage>> Images;

	// Current opacity of each splat.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	TArray<float> CurrentAlphas;

	// Remaining seconds of bleeding.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	float BleedingTime = 0.f;

	// While set the splats are not updated from their alphas.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	bool bShowingBloodRequested = false;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	bool bShowBlood = false;

	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	int32 LastIndex = 0;

	// Share of the remaining alpha a splat loses per second.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HUD|Damage")
	float FadeOutSpeed = 0.4f;

	// Seconds of bleeding per point of damage.
	UPROPERTY(BlueprintReadWrite, Category = "HUD|Damage")
	float BloodEffectIntensityMultiplier = 0.1f;

	UFUNCTION()
	void OnDamageReceived(const FDamageInfo& DamageInfo);

	// Flashes one splat; the near-death state decides whether the display stays.
	UFUNCTION(BlueprintCallable, Category = "HUD|Damage")
	void OnHit();

	// Starts the bleeding display: one splat flashes, then BleedingTime and bShowBlood are set and
	// the widget shows. A blueprint may stage it its own way.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Damage")
	void ShowBlood(float InBleedingTime);
	virtual void ShowBlood_Implementation(float InBleedingTime);

	// The splatter is hidden at a value of 0 or below; the value is its opacity.
	UFUNCTION(BlueprintNativeEvent, Category = "HUD|Damage")
	void ShowBloodSplatter(float Value);
	virtual void ShowBloodSplatter_Implementation(float Value);

	UFPPHealthComponent* GetHealthComponent() const { return HealthComponent.Get(); }

protected:
	UPROPERTY(BlueprintReadOnly, Category = "HUD|Damage", meta = (BindWidgetOptional))
	TObjectPtr<UImage> Image_BloodSplatter;

	bool Initialize() override;
	void NativeConstruct() override;
	void NativeTick(const FGeometry& MyGeometry, float InDeltaTime) override;

private:
	TWeakObjectPtr<UFPPHealthComponent> HealthComponent;
};
