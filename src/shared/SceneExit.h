#pragma once
// What the shared back and home buttons call on the controller of the scene they leave, once
// their fade to black is complete: the book, the card board, the puzzle, the rewards scene and
// the battle each implement it, so the buttons need not know those controllers.
class SceneExit {
public:
    virtual ~SceneExit() = default;
    // The back button's way out (the card board's, rewards scene's and battle's Exit()).
    virtual void ExitBack() = 0;
    // The home button's way out; the same as the back button's unless the scene says otherwise.
    virtual void ExitHome() { ExitBack(); }
    // The card and puzzle editions show an interstitial on the way out of a finished game at an
    // odd level above 4: the level of a finished game, or 0 while it is not finished.
    virtual int FinishedGameLevel() const { return 0; }
    // Whether a back tap may start its fade now: a scene about to hide the button or end by
    // itself refuses it, so a fade never begins that the scene would cut short.
    virtual bool TakesBack() const { return true; }
};
