/*
 * Turns pawn deaths and game failures into one delayed death screen, and pushes colour changes to
 * registered widgets. BeginPlay hooks the game mode's failure event and the pawn's death event;
 * both handlers settle FailText and then share a single timer, whose callback shows the text and
 * clears it. Colour changes go through a list of weak pointers, so registering does not keep a
 * widget alive.
 */
#include "Core/Framework/MyHUD.h"

#include "Blueprint/UserWidget.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Engine/Engine.h"
#include "Engine/World.h"
#include "GameFramework/Pawn.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Menus/DeathScreen.h"
#include "Kismet/GameplayStatics.h"
#include "TimerManager.h"
#include "UObject/StructOnScope.h"
#include "UObject/UnrealType.h"

namespace
{
	// Recolourable widgets are widget blueprints with a function of this name and one colour
	// parameter; widgets without one are left alone.
	void SendColorChange(UUserWidget* Widget, const FLinearColor& Color)
	{
		UFunction* Function = Widget->FindFunction(TEXT("OnColorChange"));
		if (!Function)
		{
			return;
		}
		// ProcessEvent reads its arguments from a raw block laid out like the function's
		// parameters; this allocates and initialises one, and destroys it on return.
		FStructOnScope Parms(Function);
		for (FProperty* Property : Function->GetAllProperties())
		{
			FStructProperty* StructProperty = CastField<FStructProperty>(Property);
			// The type check keeps a colour from being written over a parameter of another type.
			// Without a match the function still runs, with its initial parameter values.
			if (StructProperty && StructProperty->HasAnyPropertyFlags(CPF_Parm)
				&& StructProperty->Struct == TBaseStructure<FLinearColor>::Get())
			{
				*StructProperty->ContainerPtrToValuePtr<FLinearColor>(Parms.GetStructMemory()) = Color;
				break;
			}
		}
		Widget->ProcessEvent(Function, Parms.GetStructMemory());
	}
}

AMyHUD::AMyHUD()
{
}

AMyHUD* AMyHUD::GetMyHud(const UObject* WorldContextObject)
{
	const APlayerController* Controller = UGameplayStatics::GetPlayerController(WorldContextObject, 0);
	return Controller ? Controller->GetHUD<AMyHUD>() : nullptr;
}

void AMyHUD::PostInitProperties()
{
	Super::PostInitProperties();
	// Defaults edited in a blueprint are loaded by now but not yet in the constructor, so the copy
	// has to wait until here.
	CurrentWidgetColor = BaseWidgetColor;
}

void AMyHUD::BeginPlay()
{
	Super::BeginPlay();

	if (AMyGameMode* GameMode = Cast<AMyGameMode>(UGameplayStatics::GetGameMode(this)))
	{
		GameMode->OnFailGame.AddUniqueDynamic(this, &AMyHUD::OnFailGame);
	}

	if (APawn* Pawn = GetOwningPawn())
	{
		BindPawnDeath(Pawn);
	}
	else if (APlayerController* Controller = GetOwningPlayerController())
	{
		Controller->OnPossessedPawnChanged.AddUniqueDynamic(this, &AMyHUD::OnOwnerPawnChanged);
	}
}

void AMyHUD::ChangeWidgetColor(FLinearColor Color)
{
	CurrentWidgetColor = Color;
	for (int32 Index = 0; Index < ColorChangingWidgets.Num();)
	{
		UUserWidget* Widget = ColorChangingWidgets[Index].Get();
		if (!IsValid(Widget))
		{
			// Removal moves the next entry into this index, so the index advances only after a
			// live widget.
			ColorChangingWidgets.RemoveAt(Index);
			continue;
		}
		SendColorChange(Widget, Color);
		++Index;
	}
}

void AMyHUD::RegisterColorChangingWidget(UUserWidget* Widget)
{
	if (IsValid(Widget))
	{
		SendColorChange(Widget, CurrentWidgetColor);
	}
	ColorChangingWidgets.Add(Widget);
}

void AMyHUD::UnRegisterColorChangingWidget(UUserWidget* Widget)
{
	// Registering twice leaves two entries, and this drops both.
	ColorChangingWidgets.RemoveAll([Widget](const TWeakObjectPtr<UUserWidget>& Entry)
	{
		return Entry.Get() == Widget;
	});
}

FText AMyHUD::GetDifficultyText(int32 Difficulty) const
{
	return DifficultyAliases.IsValidIndex(Difficulty) ? DifficultyAliases[Difficulty] : FText::GetEmpty();
}

void AMyHUD::SetTextQueueEnabled(bool bEnable)
{
	bTextQueueEnabled = bEnable;
	OnTextQueueEnabledChanged.Broadcast(bEnable);
}

void AMyHUD::OnOwnerPawnChanged(APawn* /*OldPawn*/, APawn* NewPawn)
{
	if (NewPawn)
	{
		BindPawnDeath(NewPawn);
	}
}

void AMyHUD::BindPawnDeath(APawn* Pawn)
{
	UHealthComponent* Health = Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
	// A pawn possessed again comes through here again, and AddDynamic must not be given a binding
	// that already exists.
	if (Health && !Health->OnDeath.IsAlreadyBound(this, &AMyHUD::OnFPPDeath))
	{
		Health->OnDeath.AddDynamic(this, &AMyHUD::OnFPPDeath);
	}
}

void AMyHUD::OnFPPDeath(APawn* /*FPPPawn*/)
{
	// A reason left by a failure just before the death is kept; the default text only fills an
	// empty one.
	if (FailText.IsEmpty())
	{
		FailText = DefaultFailGameText;
	}
	ScheduleDeathScreen();
}

void AMyHUD::OnFailGame(FText Reason)
{
	// Replaces the text even while the timer runs, so a failure 1 s after a death shows its reason
	// on the screen already pending.
	FailText = Reason;
	ScheduleDeathScreen();
}

void AMyHUD::ScheduleDeathScreen()
{
	UWorld* World = GetWorld();
	if (!World)
	{
		return;
	}
	FTimerManager& Timers = World->GetTimerManager();
	// One death screen per failure: a death right after a failure rides on the same timer.
	if (Timers.TimerExists(DeathScreenTimer) && !Timers.IsTimerPaused(DeathScreenTimer))
	{
		return;
	}
	// SetTimer with a rate of zero or less only clears the handle, so the delay must stay above
	// zero for the screen to appear.
	Timers.SetTimer(DeathScreenTimer, this, &AMyHUD::ShowDeathScreen, ShowDeathScreenDelay, false);
}

void AMyHUD::ShowDeathScreen()
{
	UClass* ScreenClass = DeathScreenWidgetClass.Get();
	if (ScreenClass && ScreenClass->IsChildOf(UDeathScreen::StaticClass()))
	{
		if (UDeathScreen* Screen = CreateWidget<UDeathScreen>(GetWorld(), ScreenClass))
		{
			Screen->ShowWindow(0, 0);
			Screen->Show(FailText);
		}
	}
	// Cleared so that the next death does not inherit this reason.
	FailText = FText::GetEmpty();
}
