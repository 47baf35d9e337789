// The start-up check that the program, its database layer and the data folder are of one version;
// a difference is told to the user in a box.
#pragma once

class TELV_VERSION {
public:
    // Runs the check at once.
    TELV_VERSION();

    // Sets the result: true only when the three version texts agree and the settings record holds
    // the program's version (blanks around it aside). Otherwise it says which side differs.
    void CHECK_VERSION();
    bool VERSION() const { return m_version; }

private:
    bool m_version = false;
};
