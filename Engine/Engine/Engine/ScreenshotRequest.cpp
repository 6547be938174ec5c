#include "Engine/ScreenshotRequest.h"

bool FScreenshotRequest::bIsScreenshotRequested = false;
bool FScreenshotRequest::bShowUI = false;
FString FScreenshotRequest::Filename;

void FScreenshotRequest::RequestScreenshot(bool bInShowUI)
{
	RequestScreenshot(FString(), bInShowUI, false);
}

void FScreenshotRequest::RequestScreenshot(const FString& InFilename, bool bInShowUI, bool /*bAddFilenameSuffix*/)
{
	bIsScreenshotRequested = true;
	bShowUI = bInShowUI;
	// Nothing is written to disk headless, so the name is kept as given.
	Filename = InFilename;
}

void FScreenshotRequest::Reset()
{
	bIsScreenshotRequested = false;
	bShowUI = false;
	Filename.Reset();
}
