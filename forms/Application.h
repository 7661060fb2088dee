#pragma once
// The application object: creates the pages into their globals, the first one being the main
// page, and runs the event loop, which first shows the main page.

#include "CourseStyle.h"
#include "Form.h"

#include <QApplication>

#include <functional>
#include <memory>
#include <vector>

class TApplication {
public:
    TApplication(int& argc, char** argv);
    // For tests and tools that already run a QApplication.
    TApplication();
    ~TApplication();

    void Initialize();

    // Builds a page of class T into its global, T(args...), now or with the deferred pages.
    template <class T, class... Args>
    void CreateForm(T*& global, const Args&... args)
    {
        auto create = [this, &global, args...] {
            buildingFirstPage_ = forms_.empty();
            buildingPage_ = true;
            global = new T(args...);
            buildingPage_ = false;
            buildingFirstPage_ = false;
            adopt(global, [&global] { global = nullptr; });
        };
        if (deferred_ && !forms_.empty())
            pending_.push_back(create);
        else
            create();
    }
    // The program builds only its main page before the first frame: the other pages are built
    // right after the main page has been painted, or before the first key or click if that
    // comes sooner. Tests and tools build every page at once.
    void setDeferredCreation(bool on) { deferred_ = on; }
    // Work the first frame does not need (the program's icon): with deferred creation it is
    // done with the pages still waiting, after them; otherwise at once.
    void afterFirstFrame(std::function<void()> work)
    {
        if (deferred_ && !forms_.empty())
            pending_.push_back(std::move(work));
        else
            work();
    }
    // Builds the pages still waiting, in the order they were asked for.
    void createPending();
    // A page being destroyed leaves the application's list, and its global is cleared.
    void forget(TForm* form);

    // Shows the main page in the full-screen course window and runs the event loop.
    int Run();
    // Shows the main page as Run does, without entering the event loop.
    void showMainForm();

    // True while the main page is being built by CreateForm: it is the page shown first.
    bool buildingFirstPage() const { return buildingFirstPage_; }
    // True while CreateForm builds a page.
    bool buildingPage() const { return buildingPage_; }
    TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    const std::vector<TForm*>& forms() const { return forms_; }

    // The copies the course style keeps of its marks and panels, made for one size: the
    // course window drops them when it takes another scale.
    static void forgetStyleCopies();
    static int keptStyleCopies();

    // Ends the program: the event loop stops; nothing is asked and nothing is saved.
    void Terminate();
    bool Terminated() const { return terminated_; }

private:
    bool terminated_ = false;
    bool deferred_ = false;
    bool buildingFirstPage_ = false;
    bool buildingPage_ = false;
    std::vector<std::function<void()>> pending_;
    void adopt(TForm* form, std::function<void()> clearGlobal);

    std::unique_ptr<QApplication> app_;
    std::vector<TForm*> forms_;
    std::vector<std::function<void()>> clearGlobals_;
};

extern TApplication* Application;
