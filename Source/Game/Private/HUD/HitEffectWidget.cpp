/*
 * Turns damage into blood on the screen. A hit goes from OnDamageReceived through ShowBlood to
 * OnHit, which sets one splat's alpha to 1; NativeTick then fades the alphas, draws the images
 * from them and counts BleedingTime down. When the time is up and the player is not near death,
 * the tick calls OnHit again, whose near-death check clears bShowBlood and collapses the widget.
 * CurrentAlphas runs parallel to Images by index.
 */
#include "HUD/HitEffectWidget.h"

#include "Characters/Components/Health/HealthComponent.h"
#include "Components/Image.h"
#include "GameFramework/Pawn.h"
#include "Player/FPPHealthComponent.h"

#include <cstdlib>

UHitEffectWidget::UHitEffectWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

bool UHitEffectWidget::Initialize()
{
	const bool bResult = Super::Initialize();
	const APawn* Pawn = GetOwningPlayerPawn();
	if (UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr)
	{
		Health->OnDamageReceived.AddUniqueDynamic(this, &UHitEffectWidget::OnDamageReceived);
		// Damage is heard from any health component, but the near-death check needs this type;
		// with another one the pointer stays null and OnHit leaves the visibility alone.
		HealthComponent = Cast<UFPPHealthComponent>(Health);
	}
	return bResult;
}

void UHitEffectWidget::NativeConstruct()
{
	Super::NativeConstruct();
	const int32 Old = CurrentAlphas.Num();
	// Alphas that already exist keep their value when the widget is constructed again; only added
	// ones start at 0.
	CurrentAlphas.SetNum(Images.Num());
	for (int32 Index = Old; Index < CurrentAlphas.Num(); ++Index)
	{
		CurrentAlphas[Index] = 0.f;
	}
}

void UHitEffectWidget::OnDamageReceived(const FDamageInfo& DamageInfo)
{
	// With the default multiplier of 0.1, 30 damage gives 3 seconds of bleeding.
	ShowBlood(BloodEffectIntensityMultiplier * DamageInfo.Damage);
}

void UHitEffectWidget::OnHit()
{
	const int32 Count = Images.Num();
	const float Random = float(std::rand() & 0x7fff) / 32767.f;
	// With 4 images a Random of 0.9 gives 3.6, so index 3. Random can be exactly 1, which would
	// give 4, hence the cap at Count - 1.
	int32 Index = Count < 1 ? 0 : FMath::Min(int32(Random * float(Count)), Count - 1);
	if (Index == LastIndex)
	{
		// Never the same splat twice in a row; with one image the wrap brings it back.
		Index = LastIndex + 1 < Count ? LastIndex + 1 : 0;
	}
	LastIndex = Index;
	if (CurrentAlphas.IsValidIndex(Index))
	{
		CurrentAlphas[Index] = 1.f;
	}
	if (const UFPPHealthComponent* Health = HealthComponent.Get())
	{
		const bool bNearDeath = Health->IsNearDeath();
		SetVisibility(bNearDeath ? ESlateVisibility::Visible : ESlateVisibility::Collapsed);
		bShowBlood = bNearDeath;
	}
}

void UHitEffectWidget::ShowBlood_Implementation(float InBleedingTime)
{
	// The splat first: its near-death check would otherwise end the bleeding before it shows.
	OnHit();
	BleedingTime = InBleedingTime;
	bShowBlood = true;
	SetVisibility(ESlateVisibility::SelfHitTestInvisible);
}

void UHitEffectWidget::ShowBloodSplatter_Implementation(float Value)
{
	if (!Image_BloodSplatter)
	{
		return;
	}
	Image_BloodSplatter->SetVisibility(Value <= 0.f ? ESlateVisibility::Hidden : ESlateVisibility::SelfHitTestInvisible);
	Image_BloodSplatter->SetOpacity(Value);
}

namespace HitEffectWidgetPrivate
{
// One fade step: the alpha loses Factor of itself; tiny alphas and a stopped fade end at 0.
float Faded(float Alpha, float FadeOutSpeed, float Factor)
{
	// Losing a share each step never quite reaches 0, so alphas below 0.0001 are cut off.
	if (FadeOutSpeed <= 0.f || Alpha * Alpha < 1e-8f)
	{
		return 0.f;
	}
	return Alpha - Factor * Alpha;
}
}

void UHitEffectWidget::NativeTick(const FGeometry& MyGeometry, float InDeltaTime)
{
	using namespace HitEffectWidgetPrivate;
	// The clamp keeps a long frame from turning alphas negative: at speed 0.4, 3 seconds would
	// give 1.2.
	const float Factor = FMath::Clamp(FadeOutSpeed * InDeltaTime, 0.f, 1.f);
	for (int32 Index = 0; Index < Images.Num() && Index < CurrentAlphas.Num(); ++Index)
	{
		CurrentAlphas[Index] = Faded(CurrentAlphas[Index], FadeOutSpeed, Factor);
		if (!bShowingBloodRequested && bShowBlood && Images[Index])
		{
			Images[Index]->SetOpacity(Faded(CurrentAlphas[Index], FadeOutSpeed, Factor));
		}
	}
	if (bShowBlood)
	{
		const float Left = BleedingTime - InDeltaTime;
		if (Left > 0.f)
		{
			BleedingTime = Left;
		}
		else if (const UFPPHealthComponent* Health = HealthComponent.Get(); Health && !Health->IsNearDeath())
		{
			OnHit();
		}
	}
	else
	{
		for (UImage* Image : Images)
		{
			if (Image)
			{
				Image->SetOpacity(0.f);
			}
		}
	}
	Super::NativeTick(MyGeometry, InDeltaTime);
}
