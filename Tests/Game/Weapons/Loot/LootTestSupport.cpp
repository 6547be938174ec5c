/*
 * Starts the game world for the loot tests and swaps chosen blueprint events for handlers that log
 * each call as text. A test fills the Amounts() map; the game state class made here answers loot
 * amount requests from it and logs them in Calls(), where the recording chip and HUD classes write
 * too. The map, the log and the made classes are statics that outlive a test, so SetUp and
 * TearDown empty the first two.
 */
#include "LootTestSupport.h"
#include "CallLog.h"
#include "EventCallText.h"

#include "Blueprint/UserWidget.h"
#include "Core/Framework/MyGameState.h"
#include "Core/Framework/MyPlayerController.h"
#include "HUD/FPPHudWidget.h"
#include "HUD/HUDWidget.h"
#include "LootTestTypes.h"
#include "Player/FPPCharacter.h"
#include "UObject/UnrealType.h"

namespace LootTestSupport
{
TMap<FName, int32>& Amounts()
{
	static TMap<FName, int32> Value;
	return Value;
}

TArray<FString>& Calls()
{
	static TArray<FString> Value;
	return Value;
}

namespace
{
FString DescribeCall(const UFunction* Function, const void* Parms)
{
	return DescribeEventCall(Function, Parms, EEventObjectText::Name);
}

UClass* RecordingClass(UClass* Parent, const TCHAR* Name, std::initializer_list<const TCHAR*> Events)
{
	return MakeRecordingClass(Parent, Name, Events, Calls(), EEventObjectText::Name);
}
} // namespace

UClass* LootTableGameStateClass()
{
	static UClass* Class = []
	{
		UClass* Made = UClass::CreateDerivedClass(AMyGameState::StaticClass(), nullptr, TEXT("LootTestGameState_C"));
		Made->SetFunctionHandler(TEXT("GetLootRandomAmount"), [](UObject*, void* Parms)
		{
			const UFunction* Function = AMyGameState::StaticClass()->FindFunctionByName(TEXT("GetLootRandomAmount"));
			Calls().Add(DescribeCall(Function, Parms));
			FName Key = NAME_None;
			// Finds the key by property type, so the parameter's name doesn't matter; with 12
			// stored under that key, 12 goes into the return slot.
			for (TFieldIterator<FProperty> It(Function); It; ++It)
			{
				if (const FNameProperty* Name = CastField<FNameProperty>(*It))
				{
					Key = Name->GetPropertyValue_InContainer(Parms);
				}
			}
			const int32* Amount = Amounts().Find(Key);
			*Function->GetReturnProperty()->ContainerPtrToValuePtr<int32>(Parms) = Amount ? *Amount : 0;
		});
		// The garbage collector can't see the static pointer, so the class is rooted to outlive
		// each test's world.
		Made->AddToRoot();
		return Made;
	}();
	return Class;
}

UClass* RecordingChipClass()
{
	static UClass* Class = RecordingClass(ALootTestChip::StaticClass(), TEXT("LootTestChip_C"), {TEXT("RandomizeChip")});
	return Class;
}

void FLootTest::SetUp()
{
	Amounts().Reset();
	Calls().Reset();
	FTestWorldOptions Options;
	Options.GameModeClass = ALootTestGameMode::StaticClass();
	World = MakeUnique<FTestWorld>(Options);
	ASSERT_TRUE(World->IsValid()) << *World->GetError();
	Controller = Cast<AMyPlayerController>(World->GetPlayerController());
	ASSERT_NE(Controller, nullptr);
	Player = Cast<AFPPCharacter>(Controller->GetPawn());
	ASSERT_NE(Player, nullptr);
	State = World->GetWorld()->GetGameState<AMyGameState>();
	ASSERT_NE(State, nullptr);

	static UClass* HUDClass = RecordingClass(UHUDWidget::StaticClass(), TEXT("LootTestHUD_C"), {TEXT("RemoveFromMinimap")});
	static UClass* PlayerHUDClass = RecordingClass(UFPPHudWidget::StaticClass(), TEXT("LootTestPlayerHUD_C"), {TEXT("ShowLootWindow")});
	HUD = CreateWidget<UHUDWidget>(Controller, HUDClass);
	Controller->HUDObject = HUD;
	PlayerHUD = CreateWidget<UFPPHudWidget>(Controller, PlayerHUDClass);
	Player->FPPHUDWidget = PlayerHUD;
	// Drops whatever start-up and widget creation logged, so a test counts from zero.
	Calls().Reset();
}

void FLootTest::TearDown()
{
	// The world goes first, because its teardown can still log calls or ask for amounts.
	World.Reset();
	Calls().Reset();
	Amounts().Reset();
}

void FLootTest::SetMultipliers(float Loot, float Crafting, float Trade) const
{
	// With Loot at 0.75 a pickup of 10 offers 7 at every level, 7.5 being truncated.
	State->DifficultyModifiers.LootAmountMultiplier = {Loot, Loot, Loot, Loot};
	State->DifficultyModifiers.CraftingResourcesAmountMultiplier = {Crafting, Crafting, Crafting, Crafting};
	State->DifficultyModifiers.TradeResourcesAmountMultiplier = {Trade, Trade, Trade, Trade};
}

int32 FLootTest::CountCalls(const FString& Call) const
{
	// Without the leading :: the member would hide the free function of the same name.
	return ::CountCalls(Calls(), Call);
}
} // namespace LootTestSupport
