// The game's HUD actor in a running world: the colour registry its widgets follow, the difficulty
// names, and the death screen that follows the player's death or a failed game.

#include "HUDClassTestTypes.h"
#include "Blueprint/UserWidget.h"
#include "Characters/Components/Health/HealthComponent.h"
#include "Core/Framework/MyGameMode.h"
#include "Core/Framework/MyHUD.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "HUD/Menus/DeathScreen.h"
#include "HUD/Menus/MenuUserWidget.h"
#include "Kismet/GameplayStatics.h"
#include "TestWorld.h"
#include "UObject/GarbageCollection.h"
#include "UObject/UObjectGlobals.h"
#include "UObject/UnrealType.h"

#include <gtest/gtest.h>

#include <climits>

namespace HUDClassTestsPrivate
{
	FTestWorldOptions HUDOptions()
	{
		FTestWorldOptions Options;
		Options.GameModeClass = AHUDTestGameMode::StaticClass();
		return Options;
	}

	// What the death screens of a test were told, in order.
	TArray<FString>& DeathScreenLog()
	{
		static TArray<FString> Log;
		return Log;
	}

	// A death-screen blueprint whose events write to the log.
	UClass* LoggingDeathScreenClass()
	{
		static UClass* Class = nullptr;
		if (Class)
		{
			return Class;
		}
		Class = UClass::CreateDerivedClass(UDeathScreen::StaticClass(), nullptr, TEXT("HUDTestDeathScreen_C"));
		Class->AddToRoot();
		Class->SetFunctionHandler(TEXT("ShowWindow"), [](UObject* Context, void* Parms)
		{
			UFunction* Function = Context->FindFunction(TEXT("ShowWindow"));
			const int32 Window = *Function->FindPropertyByName(TEXT("WindowIndex"))->ContainerPtrToValuePtr<int32>(Parms);
			const int32 Focus = *Function->FindPropertyByName(TEXT("FocusIndex"))->ContainerPtrToValuePtr<int32>(Parms);
			DeathScreenLog().Add(FString::Printf(TEXT("ShowWindow %d %d"), Window, Focus));
		});
		Class->SetFunctionHandler(TEXT("Show"), [](UObject* Context, void* Parms)
		{
			UFunction* Function = Context->FindFunction(TEXT("Show"));
			const FText& Reason = *Function->FindPropertyByName(TEXT("Reason"))->ContainerPtrToValuePtr<FText>(Parms);
			DeathScreenLog().Add(FString::Printf(TEXT("Show %s"), *Reason.ToString()));
		});
		return Class;
	}

	AMyHUD* PreparedHUD(FTestWorld& World)
	{
		AMyHUD* HUD = AMyHUD::GetMyHud(World.GetWorld());
		if (HUD)
		{
			HUD->DeathScreenWidgetClass = LoggingDeathScreenClass();
			HUD->DefaultFailGameText = FText::FromString(TEXT("You died"));
			HUD->ShowDeathScreenDelay = 1.f;
		}
		DeathScreenLog().Reset();
		return HUD;
	}

	UHealthComponent* PlayerHealth(FTestWorld& World)
	{
		APawn* Pawn = World.GetPlayerController()->GetPawn();
		return Pawn ? Pawn->FindComponentByClass<UHealthComponent>() : nullptr;
	}
}

// Registration shows the current colour at once; a change reaches every live entry (twice for a
// widget registered twice), leaves widgets without the handler alone and forgets dead widgets;
// unregistering drops every entry of the widget.
TEST(HUDClass, ColorRegistryFollowsLiveWidgets)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	ASSERT_TRUE(World.IsValid());
	AMyHUD* HUD = World.Spawn<AMyHUD>();
	ASSERT_NE(HUD, nullptr);
	const FLinearColor Base(0.2f, 0.4f, 0.6f, 1.f);
	const FLinearColor Red(1.f, 0.f, 0.f, 1.f);
	const FLinearColor Blue(0.f, 0.f, 1.f, 1.f);
	HUD->BaseWidgetColor = Base;
	HUD->CurrentWidgetColor = Base;

	UHUDColorProbeWidget* Dying = CreateWidget<UHUDColorProbeWidget>(World.GetWorld());
	UHUDColorProbeWidget* Twice = CreateWidget<UHUDColorProbeWidget>(World.GetWorld());
	UUserWidget* Plain = CreateWidget<UMenuUserWidget>(World.GetWorld());
	ASSERT_TRUE(Dying && Twice && Plain);

	HUD->RegisterColorChangingWidget(Dying);
	EXPECT_EQ(Dying->Received, TArray<FLinearColor>({Base})) << "the current colour at once";
	HUD->ChangeWidgetColor(Red);
	HUD->RegisterColorChangingWidget(Twice);
	HUD->RegisterColorChangingWidget(Plain);
	HUD->RegisterColorChangingWidget(Twice);
	EXPECT_EQ(Dying->Received, TArray<FLinearColor>({Base, Red}));
	EXPECT_EQ(Twice->Received, TArray<FLinearColor>({Red, Red}));
	ASSERT_EQ(HUD->ColorChangingWidgets.Num(), 4);

	Dying->MarkAsGarbage();
	CollectGarbage(GARBAGE_COLLECTION_KEEPFLAGS);
	HUD->ChangeWidgetColor(Blue);
	EXPECT_EQ(HUD->CurrentWidgetColor, Blue);
	EXPECT_EQ(HUD->GetGlobalWidgetColor(), Base) << "the global colour stays the base one";
	EXPECT_EQ(Twice->Received, TArray<FLinearColor>({Red, Red, Blue, Blue}));
	ASSERT_EQ(HUD->ColorChangingWidgets.Num(), 3) << "the dead widget's entry is gone";
	EXPECT_EQ(HUD->ColorChangingWidgets[0].Get(), Twice);
	EXPECT_EQ(HUD->ColorChangingWidgets[1].Get(), Plain);

	HUD->UnRegisterColorChangingWidget(Twice);
	ASSERT_EQ(HUD->ColorChangingWidgets.Num(), 1);
	EXPECT_EQ(HUD->ColorChangingWidgets[0].Get(), Plain);
	HUD->ChangeWidgetColor(Red);
	EXPECT_EQ(Twice->Received.Num(), 4) << "unregistered widgets no longer follow";
}

TEST(HUDClass, DifficultyTextsInAndOutOfRange)
{
	FTestWorld World(FTestWorldOptions::WithoutPlayer());
	AMyHUD* HUD = World.Spawn<AMyHUD>();
	ASSERT_NE(HUD, nullptr);
	HUD->DifficultyAliases = {FText::FromString(TEXT("Story")), FText::FromString(TEXT("Normal")), FText::FromString(TEXT("Hard"))};
	const struct { int32 Difficulty; const TCHAR* Expected; } Cases[] = {
		{0, TEXT("Story")}, {2, TEXT("Hard")}, {-1, TEXT("")}, {3, TEXT("")}, {INT_MIN, TEXT("")}, {INT_MAX, TEXT("")},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Difficulty);
		EXPECT_EQ(HUD->GetDifficultyText(Case.Difficulty).ToString(), FString(Case.Expected));
	}
}

// The game's HUD is the player's; a failure followed by the player's death within the delay shows
// one death screen, with the failure's reason, when the world's timer runs out.
TEST(HUDClass, FailureThenDeathShowsOneScreenWithTheReason)
{
	using namespace HUDClassTestsPrivate;
	FTestWorld World(HUDOptions());
	ASSERT_TRUE(World.IsValid());
	AMyHUD* HUD = PreparedHUD(World);
	ASSERT_NE(HUD, nullptr);
	AMyGameMode* GameMode = Cast<AMyGameMode>(UGameplayStatics::GetGameMode(World.GetWorld()));
	ASSERT_NE(GameMode, nullptr);
	UHealthComponent* Health = PlayerHealth(World);
	ASSERT_NE(Health, nullptr);

	GameMode->FailGame(FText::FromString(TEXT("Spotted")), false);
	World.AdvanceSeconds(0.5);
	Health->ForceDeath(FVector::ZeroVector, NAME_None);
	ASSERT_TRUE(Health->IsDead());
	World.AdvanceSeconds(0.4);
	EXPECT_TRUE(DeathScreenLog().IsEmpty()) << "not before the delay since the failure";
	World.AdvanceSeconds(0.2);
	EXPECT_EQ(DeathScreenLog(), TArray<FString>({TEXT("ShowWindow 0 0"), TEXT("Show Spotted")}));
	World.AdvanceSeconds(2.0);
	EXPECT_EQ(DeathScreenLog().Num(), 2) << "one screen for the failure and the death";

	// The reason was consumed: a later failure gets its own screen with its own reason.
	DeathScreenLog().Reset();
	GameMode->FailGame(FText::FromString(TEXT("Drowned")), false);
	World.AdvanceSeconds(1.1);
	EXPECT_EQ(DeathScreenLog(), TArray<FString>({TEXT("ShowWindow 0 0"), TEXT("Show Drowned")}));
}

// A death without a reason shows the default text after the delay; a class that is not a death
// screen shows nothing.
TEST(HUDClass, DeathAloneShowsTheDefaultText)
{
	using namespace HUDClassTestsPrivate;
	for (const bool bDeathScreenClass : {true, false})
	{
		SCOPED_TRACE(bDeathScreenClass ? "death screen" : "plain widget class");
		FTestWorld World(HUDOptions());
		ASSERT_TRUE(World.IsValid());
		AMyHUD* HUD = PreparedHUD(World);
		ASSERT_NE(HUD, nullptr);
		if (!bDeathScreenClass)
		{
			HUD->DeathScreenWidgetClass = UUserWidget::StaticClass();
		}
		UHealthComponent* Health = PlayerHealth(World);
		ASSERT_NE(Health, nullptr);
		Health->ForceDeath(FVector::ZeroVector, NAME_None);
		World.AdvanceSeconds(0.9);
		EXPECT_TRUE(DeathScreenLog().IsEmpty());
		World.AdvanceSeconds(0.2);
		if (bDeathScreenClass)
		{
			EXPECT_EQ(DeathScreenLog(), TArray<FString>({TEXT("ShowWindow 0 0"), TEXT("Show You died")}));
		}
		else
		{
			EXPECT_TRUE(DeathScreenLog().IsEmpty());
		}
	}
}
