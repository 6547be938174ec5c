#include "HUD/FPPHudWidget.h"

#include "Components/CanvasPanel.h"
#include "Components/CanvasPanelSlot.h"
#include "Components/Image.h"
#include "Core/Library/GlobalFunctionLibrary.h"
#include "HUD/EnemyPresentation.h"
#include "HUD/StaticText.h"
#include "Weapons/Firearms/Rifle.h"
#include "Weapons/Inventory/AmmoItem.h"
#include "Weapons/Inventory/Backpack.h"
#include "Weapons/Upgrades/WeaponUpgradeComponent.h"

UFPPHudWidget::UFPPHudWidget(const FObjectInitializer& ObjectInitializer)
	: Super(ObjectInitializer)
{
}

// ---- Enemy presentation ----

void UFPPHudWidget::ShowEnemyPresentation(FName RowName, float HowLongToDisplay)
{
	if (EnemyPresentation)
	{
		EnemyPresentation->Present(RowName, HowLongToDisplay);
	}
}


namespace FPPHudWidgetPrivate
{
// The counters always lead with a "0", whatever the number of digits.
FText CounterText(int32 Value)
{
	return FText::FromString(FString::Printf(TEXT("0%d"), Value));
}
}

void UFPPHudWidget::RefreshAmmoCounters()
{
	using namespace FPPHudWidgetPrivate;
	OnAmmoAmountChanged();
	const UBackpack* Backpack = UGlobalFunctionLibrary::GetBackpack(this);
	const ARifle* Rifle = Backpack ? Cast<ARifle>(Backpack->GetCurrentWeapon()) : nullptr;
	if (!Rifle || Rifle->GetWeaponConfig().bCanOverheat)
	{
		return;
	}
	const FRifleParameters& Config = Rifle->GetWeaponConfig();
	const int32 InClip = Rifle->GetCurrentAmmoInClip();
	if (WB_StaticText_AmmoInClip)
	{
		WB_StaticText_AmmoInClip->SetText(CounterText(InClip));
	}
	if (WB_StaticText_AmmoBackpack)
	{
		if (Config.bHasInfiniteAmmo)
		{
			WB_StaticText_AmmoBackpack->SetText(FText::FromString(TEXT("INF")));
		}
		else
		{
			// The backpack's count holds the loaded rounds too.
			const int32 Reserve = Backpack->GetItemsOfClassAmount(Rifle->AmmoItem.Get()) - InClip;
			WB_StaticText_AmmoBackpack->SetText(Reserve <= 0 ? FText::FromString(TEXT("0")) : CounterText(Reserve));
		}
	}
	// A clip of no size has no share to show: it counts as empty.
	const int32 ClipSize = Rifle->GetAmmoPerClip();
	const int32 LoadedPercent = ClipSize > 0 ? InClip * 100 / ClipSize : 0;
	const bool bAlmostEmpty = LoadedPercent <= MagazineAlmostEmptyPercent;
	if (WB_StaticText_AmmoInClip)
	{
		WB_StaticText_AmmoInClip->ChangeColor(bAlmostEmpty ? AmmoInClipColorAlmostEmpty : AmmoInClipColor);
	}
	bShouldReload = bAlmostEmpty;
	HandleReloadingReminder();

	if (WB_StaticText_AmmoInClip && WB_ImageShadowed_AmmoSeparator)
	{
		const ARifle* HeldRifle = Cast<ARifle>(CurrentPlayerWeapon.Get());
		const UWeaponUpgradeComponent* Upgrades = CurrentPlayerWeapon ? CurrentPlayerWeapon->FindComponentByClass<UWeaponUpgradeComponent>() : nullptr;
		if (Upgrades && Upgrades->IsUpgradeActive(EWeaponUpgrade::AutoFeeder))
		{
			WB_StaticText_AmmoInClip->SetVisibility(ESlateVisibility::Collapsed);
			WB_ImageShadowed_AmmoSeparator->SetVisibility(ESlateVisibility::Collapsed);
		}
		else
		{
			WB_StaticText_AmmoInClip->SetVisibility(ESlateVisibility::SelfHitTestInvisible);
			WB_ImageShadowed_AmmoSeparator->SetVisibility(HeldRifle && HeldRifle->GetWeaponConfig().bCanOverheat ? ESlateVisibility::Collapsed
				: ESlateVisibility::SelfHitTestInvisible);
		}
	}
}

// ---- Scope ----

void UFPPHudWidget::ScopeMode(bool Active)
{
	bScopeModeActive = Active;
	if (WB_RifleScope)
	{
		WB_RifleScope->SetVisibility(Active ? ESlateVisibility::SelfHitTestInvisible : ESlateVisibility::Hidden);
	}
	OnScopeModeChanged(Active);
}

void UFPPHudWidget::InstallScopeWidget(TSubclassOf<UUserWidget> ScopeWidgetClass)
{
	UClass* Class = ScopeWidgetClass.Get();
	if (!Class || !Class->IsChildOf(UUserWidget::StaticClass()))
	{
		return;
	}
	if (WB_RifleScope)
	{
		WB_RifleScope->RemoveFromParent();
	}
	// Made for the HUD's own player.
	WB_RifleScope = CreateWidget<UUserWidget>(static_cast<UWidget*>(this), Class);
	if (!WB_RifleScope)
	{
		return;
	}
	if (CanvasPanel_Overlays)
	{
		if (UCanvasPanelSlot* Slot = CanvasPanel_Overlays->AddChildToCanvas(WB_RifleScope))
		{
			Slot->SetSize(CanvasPanelFixedSize);
		}
	}
	WB_RifleScope->SetVisibility(ESlateVisibility::Hidden);
}
