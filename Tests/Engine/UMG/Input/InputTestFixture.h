#pragma once

// A playing test world with one player, and short ways to show the test menus and read focus.

#include "CoreMinimal.h"
#include "Blueprint/GameViewportSubsystem.h"
#include "Blueprint/UserWidget.h"
#include "Framework/Application/SlateApplication.h"
#include "GameFramework/PlayerController.h"
#include "InputTestTypes.h"
#include "TestWorld.h"
#include "Widgets/SWidget.h"

#include <gtest/gtest.h>

#include <memory>

class FUMGInputTest : public ::testing::Test
{
protected:
	void SetUp() override
	{
		UInputTestMenu::NumButtonsToBuild = 3;
		World = std::make_unique<FTestWorld>();
		ASSERT_TRUE(World->IsValid());
		PC = World->GetPlayerController();
		ASSERT_NE(PC, nullptr);
		// The viewport client outlives test worlds: start each test in game-only input.
		PC->SetInputMode(FInputModeGameOnly());
		World->Step(1);
	}

	void TearDown() override
	{
		FSlateApplication::Get().SetUnhandledKeyDownEventHandler(FOnKeyEvent());
		World.reset();
	}

	template<typename WidgetT>
	WidgetT* Show(int32 ZOrder = 0)
	{
		WidgetT* Widget = CreateWidget<WidgetT>(PC, WidgetT::StaticClass());
		if (Widget)
		{
			Widget->AddToViewport(ZOrder);
		}
		World->Step(1);
		return Widget;
	}

	void Tap(const FKey& Key)
	{
		World->PressKey(Key);
		World->ReleaseKey(Key);
	}

	UWidget* Focused() const { return FSlateApplication::Get().GetUserFocusedUWidget(0); }

	// The centre of a widget's last layout, in viewport pixels.
	static FVector2D CenterOf(const UWidget* Widget)
	{
		const FGeometry& Geometry = Widget->GetCachedGeometry();
		return Geometry.GetAbsolutePosition() + Geometry.GetAbsoluteSize() * 0.5;
	}

	std::unique_ptr<FTestWorld> World;
	APlayerController* PC = nullptr;
};
